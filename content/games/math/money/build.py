"""Draws the coins of each currency that the shop takes, each showing its value.

Gives `money/coin-<currency>-<value>`: the real coins of whole units, in their metals and shapes.
"""
import math

GOLD = ("#F6C64B", "#D79A1E", "#8A5A00")  # Face, rim, ink.
SILVER = ("#E4E8EE", "#A9B1BC", "#3E4654")
# currency: (unit, [(value, ring metal, centre metal, sides)]); sides 0 is round.
COINS = {
    "eur": ("€", [(1, GOLD, SILVER, 0), (2, SILVER, GOLD, 0)]),
    "gbp": ("£", [(1, GOLD, SILVER, 12), (2, GOLD, SILVER, 0)]),
    "sek": ("kr", [(1, SILVER, SILVER, 0), (2, SILVER, SILVER, 0), (5, GOLD, GOLD, 0), (10, GOLD, GOLD, 0)]),
    "dkk": ("kr", [(1, SILVER, SILVER, 0), (2, SILVER, SILVER, 0), (5, SILVER, SILVER, 0), (10, GOLD, GOLD, 0),
                   (20, GOLD, GOLD, 0)]),
    "pln": ("zł", [(1, SILVER, SILVER, 0), (2, SILVER, GOLD, 0), (5, GOLD, SILVER, 0)]),
    "uah": ("грн", [(1, GOLD, GOLD, 0), (2, GOLD, GOLD, 0), (5, SILVER, SILVER, 0), (10, GOLD, SILVER, 0)]),
    "inr": ("₹", [(1, SILVER, SILVER, 0), (2, SILVER, SILVER, 0), (5, SILVER, SILVER, 0), (10, GOLD, SILVER, 0),
                  (20, GOLD, SILVER, 12)]),
}  # fmt: skip


def outline(radius, sides):
    if not sides:
        return f'<circle cx="50" cy="50" r="{radius}"'
    points = " ".join(
        f"{50 + radius * math.cos(2 * math.pi * (i + 0.5) / sides):.2f},"
        f"{50 + radius * math.sin(2 * math.pi * (i + 0.5) / sides):.2f}"
        for i in range(sides)
    )
    return f'<polygon points="{points}"'


def coin(value, unit, ring, centre, sides):
    ink = centre[2]
    digits = len(str(value))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  {outline(48, sides)} fill="{ring[1]}"/>
  {outline(45, sides)} fill="{ring[0]}"/>
  <circle cx="50" cy="50" r="{33 if ring != centre else 39}" fill="{centre[0]}" stroke="{centre[1]}" stroke-width="2.5"/>
  <path d="M27 34a30 30 0 0 1 30-16" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
  <text x="50" y="{60 if digits == 1 else 58}" font-family="Andika" font-weight="bold" font-size="{40 if digits == 1 else 32}" text-anchor="middle" fill="{ink}">{value}</text>
  <text x="50" y="80" font-family="Andika, Noto Sans" font-weight="bold" font-size="17" text-anchor="middle" fill="{ink}">{unit}</text>
</svg>"""


def build(module):
    for currency, (unit, coins) in COINS.items():
        for value, ring, centre, sides in coins:
            module.add_picture(f"coin-{currency}-{value}", coin(value, unit, ring, centre, sides))
