"""Draws the socks of the game's two themes, each plainly unlike the others of its theme.

Gives `socks/sock-<n>` (the garden: stripes, dots, zigzags, hearts, stars, checks and little pictures)
and `socks/winter-<n>` (stockings with a fluffy white cuff: snowflakes, candy stripes and Christmas
pictures), n from 0 to 17, enough for three new socks in each of five rounds and some to spare.
"""
import math

INK = "#2B2D52"
WHITE = "#FFFFFF"

# The sock, its foot to the right, in a 100 by 140 picture; the cuff and the patches go on top.
SOCK = ("M27 10 H73 V80 L91 93 C104 102 103 124 87 130 C78 134 69 132 60 126 L34 106 "
        "C24 98 24 90 27 80 Z")
HEEL = "M27 84 C24 96 27 102 36 108 L46 115 C40 104 38 94 42 84 Z"
TOE = "M80 96 L91 93 C104 102 103 124 87 130 C84 131 81 131 78 130 C88 120 88 106 80 96 Z"

REGULAR = [
    ("#FF5C5C", WHITE, "stripes"), ("#3D9BFF", "#FFD23F", "stripes"), ("#3FB950", WHITE, "dots"),
    ("#FFC533", "#E8503F", "dots"), ("#9B6BFF", WHITE, "zigzag"), ("#FF9F1C", "#3D9BFF", "zigzag"),
    ("#FF6FA8", WHITE, "hearts"), ("#2EC4B6", "#FFD23F", "stars"), ("#3D9BFF", WHITE, "checks"),
    ("#FFF6E0", "#E8503F", "emoji:strawberry"), ("#BDE3FF", "#3D9BFF", "emoji:tropical-fish"),
    ("#D6F2C7", "#3FB950", "emoji:lady-beetle"), ("#FFF1B0", "#FF9F1C", "emoji:sunflower"),
    ("#E6DAFF", "#9B6BFF", "emoji:butterfly"), ("#3FB950", "#FFD23F", "diagonal"),
    ("#9B6BFF", "#FFD23F", "stars"), ("#FF9F1C", WHITE, "dots"), ("#FFD0E0", "#FF6FA8", "emoji:cat-face"),
]  # fmt: skip

WINTER = [
    ("#E8503F", WHITE, "flakes"), ("#2E9E5B", WHITE, "flakes"), ("#3559B5", WHITE, "flakes"),
    ("#E8503F", WHITE, "diagonal"), ("#2E9E5B", WHITE, "diagonal"), ("#E8503F", "#2E9E5B", "emoji:christmas-tree"),
    ("#3559B5", WHITE, "emoji:snowman"), ("#2E9E5B", "#FFC533", "emoji:bell"), ("#E8503F", "#FFC533", "emoji:wrapped-gift"),
    ("#3559B5", "#C98A2E", "emoji:deer"), ("#F4F1EA", "#E8503F", "stripes"), ("#3559B5", "#FFC533", "stars"),
    ("#E8503F", "#FFC533", "stars"), ("#2E9E5B", "#E8503F", "emoji:candy"), ("#F4F1EA", "#2E9E5B", "trees"),
    ("#7A4FD0", WHITE, "flakes"), ("#E8503F", WHITE, "dots"), ("#1F9C94", WHITE, "emoji:evergreen-tree"),
]  # fmt: skip


def _star(x, y, r):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi / 2 + i * math.pi / 5
        points.append(f"{x + radius * math.cos(angle):.1f},{y - radius * math.sin(angle):.1f}")
    return f'<polygon points="{" ".join(points)}"/>'


def _heart(x, y, s):
    return (f'<path transform="translate({x} {y}) scale({s})" '
            'd="M0 6 C-10 -2 -10 -10 -5 -12 C-2 -13 0 -11 0 -8 C0 -11 2 -13 5 -12 C10 -10 10 -2 0 6 Z"/>')


def _flake(x, y, r):
    arms = "".join(
        f'<path d="M{x} {y} L{x + r * math.cos(a):.1f} {y + r * math.sin(a):.1f}"/>'
        f'<path d="M{x + 0.6 * r * math.cos(a):.1f} {y + 0.6 * r * math.sin(a):.1f} '
        f'L{x + 0.6 * r * math.cos(a) + 0.35 * r * math.cos(a + 0.9):.1f} '
        f'{y + 0.6 * r * math.sin(a) + 0.35 * r * math.sin(a + 0.9):.1f}"/>'
        for a in (k * math.pi / 3 for k in range(6))
    )
    return arms


def _pattern(kind, accent):
    if kind == "stripes":
        return f'<g fill="{accent}">' + "".join(f'<rect x="0" y="{y}" width="110" height="9"/>' for y in range(34, 140, 20)) + "</g>"
    if kind == "diagonal":
        return (f'<g fill="{accent}" transform="rotate(-35 50 80)">'
                + "".join(f'<rect x="-60" y="{y}" width="220" height="10"/>' for y in range(-40, 200, 22)) + "</g>")
    if kind == "dots":
        spots = [(x + (10 if (y // 18) % 2 else 0), y) for y in range(38, 136, 18) for x in range(22, 110, 20)]
        return f'<g fill="{accent}">' + "".join(f'<circle cx="{x}" cy="{y}" r="5"/>' for x, y in spots) + "</g>"
    if kind == "zigzag":
        rows = "".join(
            f'<path d="M0 {y} ' + " ".join(f"L{x + 8} {y - 8} L{x + 16} {y}" for x in range(0, 110, 16)) + '"/>'
            for y in range(44, 140, 24))
        return f'<g fill="none" stroke="{accent}" stroke-width="6" stroke-linejoin="round">{rows}</g>'
    if kind == "hearts":
        spots = [(38, 46), (62, 62), (38, 80), (64, 100), (84, 118)]
        return f'<g fill="{accent}">' + "".join(_heart(x, y, 1.2) for x, y in spots) + "</g>"
    if kind == "stars":
        spots = [(40, 44), (62, 60), (38, 76), (62, 96), (84, 116), (44, 100)]
        return f'<g fill="{accent}">' + "".join(_star(x, y, 8) for x, y in spots) + "</g>"
    if kind == "checks":
        squares = "".join(
            f'<rect x="{x}" y="{y}" width="12" height="12"/>'
            for row, y in enumerate(range(28, 140, 12)) for x in range(16 + 12 * (row % 2), 110, 24))
        return f'<g fill="{accent}" opacity="0.75">{squares}</g>'
    if kind == "flakes":
        spots = [(40, 46, 9), (63, 66, 8), (39, 86, 8), (70, 104, 7), (88, 120, 6)]
        return (f'<g stroke="{accent}" stroke-width="2.6" stroke-linecap="round">'
                + "".join(_flake(x, y, r) for x, y, r in spots) + "</g>")
    if kind == "trees":
        spots = [(40, 44), (62, 64), (40, 86), (68, 108)]
        return (f'<g fill="{accent}">'
                + "".join(f'<polygon points="{x},{y - 10} {x + 8},{y + 7} {x - 8},{y + 7}"/>' for x, y in spots) + "</g>")
    if kind.startswith("emoji:"):
        return (f'<image href="{kind}" x="30" y="38" width="40" height="40"/>'
                f'<image href="{kind}" x="64" y="96" width="24" height="24"/>')
    raise ValueError(kind)


def sock(body, accent, kind, fluffy):
    cuff = (
        '<g fill="#FFFFFF" stroke="#D8DCE6" stroke-width="2">'
        + "".join(f'<circle cx="{x}" cy="{y}" r="9"/>' for x in range(27, 76, 12) for y in (12, 24))
        + "</g>"
        if fluffy else
        f'<rect x="24" y="6" width="52" height="22" rx="6" fill="{accent}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M32 12 V22 M42 12 V22 M52 12 V22 M62 12 V22" stroke="{body}" stroke-width="3" opacity="0.6"/>'
    )
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 110 140">
  <clipPath id="sock"><path d="{SOCK}"/></clipPath>
  <path d="{SOCK}" fill="{body}"/>
  <g clip-path="url(#sock)">{_pattern(kind, accent)}
    <path d="{HEEL}" fill="{accent}"/><path d="{TOE}" fill="{accent}"/>
    <path d="M27 10 V80 C24 90 24 98 34 106" fill="none" stroke="#000000" stroke-width="10" opacity="0.06"/>
  </g>
  <path d="{SOCK}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>
  {cuff}
</svg>
"""


# The empty place beside the lonely sock: a dashed grey outline.
GAP = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 110 140">
  <path d="{SOCK}" fill="#B9B6CC" opacity="0.45"/>
  <path d="{SOCK}" fill="none" stroke="#8E8AA8" stroke-width="4" stroke-dasharray="9 7" stroke-linejoin="round"/>
  <rect x="24" y="6" width="52" height="22" rx="6" fill="#B9B6CC" opacity="0.6"/>
</svg>
"""


def build(module):
    for n, (body, accent, kind) in enumerate(REGULAR):
        module.add_picture(f"sock-{n}", sock(body, accent, kind, fluffy=False))
    for n, (body, accent, kind) in enumerate(WINTER):
        module.add_picture(f"winter-{n}", sock(body, accent, kind, fluffy=True))
    module.add_picture("gap", GAP)
