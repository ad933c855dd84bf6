"""Draws every thing of the colour game in each of its ten colours, as `colors/<colour>_<thing>`.

A thing is one colour all over: its body in the colour, its shaded parts a little darker and a gleam a
little lighter, with the bold ink outline of all our pictures.
"""

INK = "#2B2D52"

# The colour, its shade and its gleam.
COLOURS = {
    "black": ("#34343E", "#1E1E25", "#64646F"),
    "gray": ("#A3A8B2", "#7F8591", "#CDD1D8"),
    "orange": ("#FF8A1F", "#E06A00", "#FFB978"),
    "pink": ("#FF8CC6", "#EE63A9", "#FFC2E0"),
    "white": ("#FFFFFF", "#DCDFEA", "#FFFFFF"),
    "purple": ("#9352DB", "#7434BB", "#BC92EC"),
    "blue": ("#2F7BF5", "#1B5CCB", "#86B3FA"),
    "green": ("#39B54A", "#23913A", "#8ED898"),
    "red": ("#E8383D", "#BD1F27", "#F58C8F"),
    "yellow": ("#FFD31F", "#E8B100", "#FFE985"),
}

# Each drawing is on a 100 by 100 canvas; {c} is the colour, {d} its shade, {l} its gleam.
THINGS = {
    "balloon": """
  <path d="M50 76 q-7 9 -1 14 q6 5 0 8" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>
  <path d="M44 77 L50 69 L56 77 Z" fill="{d}"/>
  <ellipse cx="50" cy="40" rx="27" ry="31" fill="{c}"/>
  <ellipse cx="39" cy="29" rx="6" ry="10" fill="{l}" stroke="none" transform="rotate(20 39 29)"/>""",
    "shirt": """
  <path d="M32 16 L12 28 L21 46 L31 41 L31 88 L69 88 L69 41 L79 46 L88 28 L68 16 Q60 27 50 27 Q40 27 32 16 Z" fill="{c}"/>
  <path d="M36 19 Q50 34 64 19" fill="none" stroke="{d}" stroke-width="5"/>
  <path d="M38 50 v30" fill="none" stroke="{l}" stroke-width="5" stroke-linecap="round"/>""",
    "car": """
  <path d="M8 64 Q8 51 21 49 L32 32 Q35 27 41 27 L63 27 Q69 27 72 32 L83 49 Q94 51 94 64 L94 72 L8 72 Z" fill="{c}"/>
  <path d="M38 34 L50 34 L50 49 L31 49 Z M55 34 L64 34 L72 49 L55 49 Z" fill="#CDEBFF"/>
  <path d="M14 58 h12" stroke="{l}" stroke-width="5" stroke-linecap="round"/>
  <circle cx="30" cy="73" r="11" fill="#3A3B4C"/><circle cx="30" cy="73" r="4" fill="#D9DBE4"/>
  <circle cx="72" cy="73" r="11" fill="#3A3B4C"/><circle cx="72" cy="73" r="4" fill="#D9DBE4"/>""",
    "mug": """
  <path d="M68 40 h5 a13 14 0 0 1 0 28 h-5" fill="none" stroke="{ink}" stroke-width="15"/>
  <path d="M68 40 h5 a13 14 0 0 1 0 28 h-5" fill="none" stroke="{c}" stroke-width="7"/>
  <rect x="22" y="26" width="48" height="60" rx="8" fill="{c}"/>
  <ellipse cx="46" cy="27" rx="22" ry="5" fill="{d}"/>
  <rect x="29" y="38" width="7" height="38" rx="3.5" fill="{l}" stroke="none"/>""",
    "umbrella": """
  <path d="M50 50 V82 q0 9 -8 9 q-8 0 -8 -8" fill="none" stroke="{ink}" stroke-width="5" stroke-linecap="round"/>
  <path d="M10 52 Q12 14 50 12 Q88 14 90 52 Q80 44 70 52 Q60 44 50 52 Q40 44 30 52 Q20 44 10 52 Z" fill="{c}"/>
  <path d="M50 13 Q38 28 30 50 M50 13 Q62 28 70 50" fill="none" stroke="{d}" stroke-width="4"/>
  <path d="M24 34 Q30 22 40 18" fill="none" stroke="{l}" stroke-width="4" stroke-linecap="round"/>""",
    "sock": """
  <path d="M36 12 L64 12 L64 56 Q64 64 71 68 L81 75 Q92 83 84 92 Q77 99 66 93 L40 79 Q28 72 32 60 Z" fill="{c}"/>
  <path d="M36 12 h28 v13 h-28 Z" fill="{d}"/>
  <path d="M72 93 Q77 84 84 80" fill="none" stroke="{d}" stroke-width="5"/>
  <path d="M43 32 v28" fill="none" stroke="{l}" stroke-width="5" stroke-linecap="round"/>""",
    "bucket": """
  <path d="M23 38 Q50 -4 77 38" fill="none" stroke="{ink}" stroke-width="4"/>
  <path d="M20 38 L80 38 L71 88 Q50 94 29 88 Z" fill="{c}"/>
  <ellipse cx="50" cy="38" rx="30" ry="8" fill="{d}"/>
  <path d="M31 50 L36 82" fill="none" stroke="{l}" stroke-width="5" stroke-linecap="round"/>""",
    "boot": """
  <path d="M30 10 L62 10 L62 58 L82 65 Q94 70 93 82 L93 86 L28 86 Z" fill="{c}"/>
  <rect x="26" y="83" width="70" height="9" rx="4" fill="{d}"/>
  <rect x="28" y="10" width="36" height="11" rx="3" fill="{d}"/>
  <path d="M38 30 v40" fill="none" stroke="{l}" stroke-width="5" stroke-linecap="round"/>""",
}

PICTURE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
 <g stroke="{ink}" stroke-width="4" stroke-linejoin="round">{body}
 </g>
</svg>
"""


def build(module):
    for colour, (c, d, l) in COLOURS.items():
        for thing, drawing in THINGS.items():
            body = drawing.format(c=c, d=d, l=l, ink=INK)
            module.add_picture(f"{colour}_{thing}", PICTURE.format(ink=INK, body=body))
