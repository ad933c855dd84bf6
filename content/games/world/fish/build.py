"""Draws the tank's fish: one friendly shape, facing right, in a colour and a pattern of its own."""

INK = "#2B2D52"

# name: body, belly, fins, pattern
LOOKS = {
    "orange": ("#FF8A3D", "#FFD3A8", "#FFC533", "stripes"),
    "yellow": ("#FFD23F", "#FFF1B0", "#FF8A3D", "spots"),
    "pink": ("#FF8DBA", "#FFD6E6", "#9B6BFF", "scales"),
    "blue": ("#5AAEFF", "#CDE6FF", "#FFC533", "stripes"),
    "purple": ("#A985FF", "#E2D6FF", "#FF6FA8", "spots"),
    "green": ("#5ACB6E", "#CFF2D4", "#3D9BFF", "scales"),
}

BODY = "M38 40C48 14 86 8 106 30q10 10 0 20C86 72 48 66 38 40z"

PATTERNS = {
    "stripes": '<path d="M62 19q-8 21 0 42M80 15q-7 25 0 50" fill="none" stroke="{fins}" stroke-width="7" '
    'stroke-linecap="round"/>',
    "spots": '<circle cx="62" cy="30" r="5" fill="{fins}"/><circle cx="76" cy="24" r="4" fill="{fins}"/>'
    '<circle cx="72" cy="44" r="4.5" fill="{fins}"/><circle cx="58" cy="48" r="3.5" fill="{fins}"/>',
    "scales": '<path d="M56 28q6 6 0 12M56 40q6 6 0 12M68 22q6 6 0 12M68 34q6 6 0 12M68 46q6 6 0 12'
    'M80 28q6 6 0 12M80 40q6 6 0 12" fill="none" stroke="{fins}" stroke-width="3.5" stroke-linecap="round"/>',
}


def fish(body, belly, fins, pattern):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 80">
  <path d="M42 40L10 18q-6 22 0 44z" fill="{fins}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M58 18q10-16 30-12l-8 16z" fill="{fins}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M62 62q8 12 22 10l-6-12z" fill="{fins}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <clipPath id="body"><path d="{BODY}"/></clipPath>
  <path d="{BODY}" fill="{body}"/>
  <g clip-path="url(#body)">
    <path d="M30 48q40 16 90 0v30H30z" fill="{belly}"/>
    {PATTERNS[pattern].format(fins=fins)}
  </g>
  <path d="{BODY}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M64 42q6 6 0 12" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity=".5"/>
  <circle cx="92" cy="33" r="7.5" fill="#fff" stroke="{INK}" stroke-width="3"/>
  <circle cx="94" cy="33" r="3.8" fill="{INK}"/>
  <circle cx="95.5" cy="31.3" r="1.3" fill="#fff"/>
  <path d="M104 45q-4 4-9 3" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
  <circle cx="86" cy="45" r="3.5" fill="#FF6FA8" opacity=".45"/>
</svg>
"""


def build(module):
    for name, look in LOOKS.items():
        module.add_picture(name, fish(*look))
