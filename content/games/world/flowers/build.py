"""Draws the twelve flowers of the flowers game, each as it grows: head, stem and leaves, 200 by 420 and
standing on the bottom edge. Each has its own shape as well as its own colour, so that a child who mixes up
colours can still tell them apart.
"""
import math

W, H = 200, 420
STEM = "#4BA64F"
STEM_DARK = "#37863D"
LEAF = "#5DBB5A"
LEAF_DARK = "#3F9A45"
INK = "#2B2D52"


def _svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}">{body}</svg>'


def _stem(d, width=10, color=STEM):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def _leaf(x, y, length, width, angle, fill=LEAF, vein=LEAF_DARK):
    """A pointed leaf from (x, y), `angle` degrees from straight up, clockwise."""
    half = width / 2
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="M0 0C{half:.1f} {-length * 0.25:.1f} {half:.1f} {-length * 0.7:.1f} 0 {-length}'
            f'C{-half:.1f} {-length * 0.7:.1f} {-half:.1f} {-length * 0.25:.1f} 0 0z" fill="{fill}"/>'
            f'<path d="M0 -4V{-length * 0.8:.1f}" stroke="{vein}" stroke-width="2.5" stroke-linecap="round"/></g>')


def _ring(cx, cy, count, shape, start=0):
    """`shape` drawn pointing up from the centre, turned round it `count` times."""
    return "".join(f'<g transform="translate({cx} {cy}) rotate({start + 360 * i / count:.2f})">{shape}</g>'
                   for i in range(count))


def _ellipse_petal(inner, outer, width, fill, edge=None):
    cy = -(inner + outer) / 2
    ry = (outer - inner) / 2
    stroke = f' stroke="{edge}" stroke-width="2"' if edge else ""
    return f'<ellipse cx="0" cy="{cy:.1f}" rx="{width / 2:.1f}" ry="{ry:.1f}" fill="{fill}"{stroke}/>'


def _dots(cx, cy, radius, count, dot, fill):
    """Seeds on a disc, on the sunflower's spiral."""
    golden = math.pi * (3 - math.sqrt(5))
    out = []
    for i in range(1, count):
        r = radius * math.sqrt(i / count)
        a = i * golden
        out.append(f'<circle cx="{cx + r * math.cos(a):.1f}" cy="{cy + r * math.sin(a):.1f}" r="{dot}" fill="{fill}"/>')
    return "".join(out)


def sunflower():
    cx, cy = 100, 112
    return _svg(
        _stem("M100 420C96 330 106 250 100 170", 13)
        + _leaf(100, 300, 80, 50, -62) + _leaf(101, 250, 72, 46, 58)
        + _ring(cx, cy, 22, '<path d="M0-30C12-50 10-74 0-92-10-74-12-50 0-30z" fill="#F5A623"/>', 8)
        + _ring(cx, cy, 22, '<path d="M0-30C11-48 9-70 0-86-9-70-11-48 0-30z" fill="#FFC533"/>')
        + f'<circle cx="{cx}" cy="{cy}" r="42" fill="#7A4A22"/><circle cx="{cx}" cy="{cy}" r="34" fill="#8C5A2B"/>'
        + _dots(cx, cy, 38, 70, 2.6, "#5A3418"))


def rose():
    return _svg(
        _stem("M100 420C104 350 94 280 100 190", 9)
        + "".join(f'<path d="M{x} {y}l{d * 11} -5 -{d * 2} 10z" fill="{STEM_DARK}"/>'
                  for x, y, d in ((97, 350, -1), (102, 260, 1), (98, 225, -1)))
        + _leaf(100, 320, 62, 34, -58) + _leaf(100, 272, 56, 30, 60)
        + '<path d="M100 212C80 206 70 190 74 176L100 196 126 176C130 190 120 206 100 212z" fill="#3F9A45"/>'
        # The cup of outer petals, then the tight bud in the middle, wound round.
        + '<path d="M100 200C58 200 38 160 44 118 62 132 74 128 80 112 92 126 108 126 120 112 126 128 138 132 156 118'
          'C162 160 142 200 100 200z" fill="#D62839"/>'
        + '<path d="M48 120C40 92 56 70 72 74 70 96 84 108 100 110 116 108 130 96 128 74 144 70 160 92 152 120'
          'C138 150 62 150 48 120z" fill="#E63946"/>'
        + '<path d="M64 96C62 64 84 42 100 44 118 42 140 62 136 96 122 118 78 118 64 96z" fill="#F25060"/>'
        + '<ellipse cx="100" cy="62" rx="24" ry="13" fill="#B51F2E"/>'
        + '<path d="M78 64C84 80 116 80 122 64 116 72 106 74 100 70 94 66 96 58 104 58" fill="#F25060"/>'
        + '<path d="M72 96C86 108 114 108 128 96" fill="none" stroke="#C82333" stroke-width="4" stroke-linecap="round"/>'
        + '<path d="M60 140C80 160 120 160 140 140" fill="none" stroke="#B51F2E" stroke-width="4" '
          'stroke-linecap="round" opacity=".6"/>')


def daisy():
    cx, cy = 100, 130
    petal = _ellipse_petal(20, 78, 22, "#FFFFFF", "#E1E4EE")
    return _svg(
        _stem("M100 420C98 340 104 260 100 180", 8)
        + _leaf(100, 420, 90, 20, -28) + _leaf(100, 420, 84, 18, 30) + _leaf(100, 330, 46, 16, 52)
        + _ring(cx, cy, 18, petal, 10) + _ring(cx, cy, 18, petal)
        + f'<circle cx="{cx}" cy="{cy}" r="26" fill="#FFB81F"/><circle cx="{cx}" cy="{cy}" r="20" fill="#FFC533"/>'
        + _dots(cx, cy, 20, 30, 1.8, "#E89A10"))


def tulip():
    return _svg(
        _stem("M100 420C100 340 98 260 100 190", 10)
        + '<path d="M100 420C60 380 44 300 62 230 78 290 98 340 100 420z" fill="#5DBB5A"/>'
        + '<path d="M100 420C140 370 158 300 142 250 122 300 104 350 100 420z" fill="#4CAF50"/>'
        # Three petals: the two at the sides, the one in front.
        + '<path d="M100 200C60 200 46 160 50 110 54 84 64 70 70 60 78 86 90 100 100 110z" fill="#D6336C"/>'
        + '<path d="M100 200C140 200 154 160 150 110 146 84 136 70 130 60 122 86 110 100 100 110z" fill="#D6336C"/>'
        + '<path d="M100 202C70 202 62 170 64 132 68 104 84 78 100 62 116 78 132 104 136 132 138 170 130 202 100 202z" '
          'fill="#FF4F8B"/>'
        + '<path d="M86 120C84 150 88 176 96 190" fill="none" stroke="#FF8AB3" stroke-width="6" stroke-linecap="round"/>')


def bluebell():
    bells = ((150, 96, 18), (160, 140, 14), (150, 188, 8), (132, 232, 2), (114, 272, -4))
    body = (_stem("M92 420C88 320 86 200 110 110 118 84 134 66 146 64", 7)
            + _leaf(92, 420, 150, 18, -14) + _leaf(92, 420, 130, 16, 12) + _leaf(92, 420, 100, 14, -30))
    for x, y, turn in bells:
        body += (f'<path d="M{x - 14} {y - 18}Q{x - 6} {y - 24} {x - 2} {y - 30}" fill="none" stroke="{STEM}" '
                 f'stroke-width="4" stroke-linecap="round"/>'
                 f'<g transform="translate({x} {y}) rotate({turn})">'
                 '<path d="M-16-14C-16-28 16-28 16-14L18 14C22 16 26 20 24 24 18 22 16 20 12 20 8 24 4 26 0 22'
                 '-4 26-8 24-12 20-16 20-18 22-24 24-26 20-22 16-18 14z" fill="#5B6EE1"/>'
                 '<path d="M-8-16C-10-4-10 8-8 16" stroke="#8797F0" stroke-width="4" stroke-linecap="round"/>'
                 '</g>')
    return _svg(body)


def dandelion():
    cx, cy = 82, 150
    toothed = ('M0 0C8-14 4-20 14-30 6-32 10-44 18-56 8-56 10-70 12-84 2-80 0-96 0-104-2-96-8-84-14-80-12-70'
               '-16-56-10-54-16-40-8-32-14-20-6-14 0 0z')
    puff = "".join(
        f'<path d="M150 200L{150 + 30 * math.cos(a):.1f} {200 + 30 * math.sin(a):.1f}" stroke="#D9DDE8" '
        f'stroke-width="1.6"/><circle cx="{150 + 32 * math.cos(a):.1f}" cy="{200 + 32 * math.sin(a):.1f}" r="4" '
        'fill="#FFFFFF" stroke="#D9DDE8" stroke-width="1"/>'
        for a in (i * math.pi * 2 / 26 for i in range(26)))
    return _svg(
        _stem("M150 420C148 340 152 280 150 210", 6, "#7DBE5A")
        + _stem("M90 420C86 320 80 250 82 180", 9)
        + f'<path d="{toothed}" transform="translate(88 420) rotate(-38) scale(1.2)" fill="{LEAF}"/>'
        + f'<path d="{toothed}" transform="translate(92 420) rotate(40) scale(1.1)" fill="{LEAF_DARK}"/>'
        + puff + '<circle cx="150" cy="200" r="6" fill="#C9B27A"/>'
        + _ring(cx, cy, 30, _ellipse_petal(8, 58, 9, "#F5B800"), 6)
        + _ring(cx, cy, 26, _ellipse_petal(6, 46, 9, "#FFD21F"))
        + _ring(cx, cy, 18, _ellipse_petal(2, 28, 8, "#FFE25C"), 10))


def poppy():
    cx, cy = 100, 128
    return _svg(
        _stem("M100 420C92 340 110 270 100 190", 7, "#6FAF4E")
        + "".join(f'<path d="M{100 + (i % 2 * 2 - 1) * 4} {380 - i * 36}l{(i % 2 * 2 - 1) * 6} -4" stroke="#6FAF4E" '
                  'stroke-width="2" stroke-linecap="round"/>' for i in range(6))
        + _leaf(100, 360, 60, 24, -50, "#6FAF4E", "#558F3A") + _leaf(102, 320, 52, 22, 54, "#6FAF4E", "#558F3A")
        # Four broad petals, the two behind darker, round a black heart.
        + '<path d="M100 128C60 80 30 100 30 136 32 170 70 186 100 128z" fill="#C92A1B"/>'
        + '<path d="M100 128C140 80 170 100 170 136 168 170 130 186 100 128z" fill="#C92A1B"/>'
        + '<path d="M100 132C56 132 40 90 62 64 80 44 120 44 138 64 160 90 144 132 100 132z" fill="#F03A27"/>'
        + '<path d="M100 124C54 130 46 176 70 196 90 212 110 212 130 196 154 176 146 130 100 124z" fill="#FF5A3C"/>'
        + '<path d="M70 90C80 104 90 112 100 116M130 90C120 104 110 112 100 116M72 182C84 166 92 150 100 140'
          'M128 182C116 166 108 150 100 140" fill="none" stroke="#B8200F" stroke-width="3" stroke-linecap="round"/>'
        + _ring(cx, cy, 16, '<circle cx="0" cy="-24" r="4" fill="#1E1E28"/>')
        + f'<circle cx="{cx}" cy="{cy}" r="20" fill="#1E1E28"/><circle cx="{cx}" cy="{cy}" r="11" fill="#6E8B5A"/>'
        + _ring(cx, cy, 8, '<path d="M0 0V-10" stroke="#1E1E28" stroke-width="2"/>'))


def lily():
    cx, cy = 100, 118
    petal = ('<path d="M0 0C16-20 18-52 0-86-18-52-16-20 0 0z" fill="#FFFFFF" stroke="#E3E0EE" stroke-width="2"/>'
             '<path d="M0-10V-62" stroke="#FFB3C7" stroke-width="5" stroke-linecap="round"/>'
             '<circle cx="-5" cy="-36" r="2.4" fill="#E0607E"/><circle cx="5" cy="-46" r="2.4" fill="#E0607E"/>')
    stamens = "".join(
        f'<path d="M{cx} {cy}L{cx + 34 * math.cos(a):.1f} {cy + 34 * math.sin(a):.1f}" stroke="#B7D97A" '
        f'stroke-width="2.5"/><ellipse cx="{cx + 36 * math.cos(a):.1f}" cy="{cy + 36 * math.sin(a):.1f}" '
        'rx="5" ry="3" fill="#E2701A"/>'
        for a in (math.radians(-150 + 24 * i) for i in range(6)))
    return _svg(
        _stem("M100 420C102 340 98 260 100 180", 9)
        + "".join(_leaf(100, y, 62, 16, side * 58) for y, side in ((390, -1), (352, 1), (312, -1), (272, 1), (236, -1)))
        + _ring(cx, cy, 3, petal, 60) + _ring(cx, cy, 3, petal)
        + f'<circle cx="{cx}" cy="{cy}" r="9" fill="#FFE27A"/>' + stamens)


def lavender():
    body = ""
    for x, top, lean in ((100, 60, 0), (62, 110, -12), (140, 100, 12)):
        body += _stem(f"M100 420C100 340 {x} 260 {x + lean} {top + 90}", 5, "#7FA27A")
        for i in range(9):
            y = top + i * 11
            size = 9 - i * 0.25
            for dx in (-6, 6):
                body += (f'<ellipse cx="{x + lean * (i / 9) + dx:.1f}" cy="{y}" rx="{size * 0.7:.1f}" ry="{size:.1f}" '
                         f'fill="{"#8E6BD8" if (i + (dx > 0)) % 2 else "#7452C9"}"/>')
        body += f'<ellipse cx="{x}" cy="{top - 8}" rx="5" ry="8" fill="#A58AE6"/>'
    body += "".join(_leaf(100, 420, length, 10, angle, "#8DB48A", "#6E9A6B")
                    for length, angle in ((110, -30), (120, -10), (120, 12), (100, 32)))
    return _svg(body)


def pansy():
    cx, cy = 100, 150
    return _svg(
        _stem("M100 420C96 360 104 300 100 230", 8)
        + '<path d="M100 420C60 400 40 360 60 330 80 336 96 370 100 420z" fill="#4CAF50"/>'
        + '<path d="M100 420C140 396 158 356 138 330 118 336 104 370 100 420z" fill="#5DBB5A"/>'
        # The two upper petals, the two at the sides and the large lower one with its face.
        + '<path d="M100 140C76 80 36 70 30 104 26 136 60 154 100 150z" fill="#4B2A91"/>'
        + '<path d="M100 140C124 80 164 70 170 104 174 136 140 154 100 150z" fill="#4B2A91"/>'
        + '<path d="M100 150C64 124 26 136 28 166 30 192 70 196 100 168z" fill="#7B4FD0"/>'
        + '<path d="M100 150C136 124 174 136 172 166 170 192 130 196 100 168z" fill="#7B4FD0"/>'
        + '<path d="M100 150C60 150 44 190 62 216 80 236 120 236 138 216 156 190 140 150 100 150z" fill="#8E63DE"/>'
        + '<path d="M100 156C80 160 70 176 78 196 88 212 112 212 122 196 130 176 120 160 100 156z" fill="#FFD23F"/>'
        + f'<path d="M100 164V196M88 168 82 190M112 168l6 22M70 156l-16-6M130 156l16-6" stroke="{INK}" '
          'stroke-width="3" stroke-linecap="round"/>'
        + f'<circle cx="{cx}" cy="{cy + 6}" r="7" fill="#FFF6E0"/><circle cx="{cx}" cy="{cy + 6}" r="3.5" fill="#3FB950"/>')


def lotus():
    petal = '<path d="M0 0C30-26 30-84 0-128-30-84-30-26 0 0z" fill="{0}"/>'
    tips = '<path d="M0-88C8-102 6-118 0-128-6-118-8-102 0-88z" fill="#E8508E"/>'
    base = "translate(100 336)"
    back = "".join(f'<g transform="{base} rotate({a})">{petal.format("#FFB3CF")}{tips}</g>' for a in (-44, -26, 26, 44))
    front = "".join(f'<g transform="{base} rotate({a})">{petal.format("#FF8FB8")}{tips}</g>' for a in (-13, 13, 0))
    return _svg(
        '<ellipse cx="100" cy="392" rx="98" ry="26" fill="#9ED8F5"/>'
        + '<path d="M30 394q14-6 28 0M130 400q14-6 28 0" fill="none" stroke="#E8F7FF" stroke-width="4" '
          'stroke-linecap="round"/>'
        + '<path d="M100 384C40 384 8 370 14 354 22 336 72 330 100 346 L100 384z" fill="#3FA34D"/>'
        + '<path d="M100 384C160 384 192 370 186 354 178 336 128 330 100 346 L116 360z" fill="#4CB85A"/>'
        + back + '<ellipse cx="100" cy="316" rx="26" ry="9" fill="#FFD23F"/>' + front)


def marigold():
    cx, cy = 100, 140
    ruffle = '<path d="M-11 0C-14-10-8-16-4-14-2-20 2-20 4-14 8-16 14-10 11 0z" fill="{0}"/>'
    rings = ""
    for radius, count, fill, turn in ((62, 22, "#E8590C", 0), (50, 18, "#F76707", 8), (38, 15, "#FF8C1A", 3),
                                      (26, 11, "#FFA94D", 12), (14, 7, "#FFB865", 0)):
        rings += _ring(cx, cy, count, f'<g transform="translate(0 {-radius})">{ruffle.format(fill)}</g>', turn)
    leaflets = "".join(_leaf(100 + side * 6, y, 24, 12, side * (50 + i * 6), "#2F8F3F", "#1F6B2E")
                       for i, y in enumerate(range(260, 400, 20)) for side in (-1, 1))
    return _svg(
        _stem("M100 420C96 340 104 270 100 200", 9, "#2F8F3F") + leaflets
        + f'<circle cx="{cx}" cy="{cy}" r="68" fill="#D9480F"/>' + rings
        + f'<circle cx="{cx}" cy="{cy}" r="8" fill="#C2410C"/>')


FLOWERS = {
    "sunflower": sunflower, "rose": rose, "daisy": daisy, "tulip": tulip, "bluebell": bluebell,
    "dandelion": dandelion, "poppy": poppy, "lily": lily, "lavender": lavender, "pansy": pansy,
    "lotus": lotus, "marigold": marigold,
}


def build(module):
    for name, draw in FLOWERS.items():
        module.add_picture(name, draw())
