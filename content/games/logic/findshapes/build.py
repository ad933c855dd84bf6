"""Draws the plain shapes of the find-all-shapes game, `findshapes/<shape>-<n>`: each shape six times, in
colours, sizes and turns of its own, so that only the shape tells a category."""

INK = "#2B2D52"

# A colour and its gleam.
COLOURS = [
    ("#FF6B5E", "#FFB3AB"),
    ("#3D9BFF", "#9CCBFF"),
    ("#3FB950", "#9EE0A8"),
    ("#FF9F1C", "#FFD08A"),
    ("#FFC533", "#FFE59A"),
    ("#9B6BFF", "#CDB5FF"),
    ("#FF6FA8", "#FFB8D6"),
]


def circle(n):
    r = [42, 34, 39, 30, 44, 36][n]
    return f'<circle cx="50" cy="50" r="{r}" fill="{{c}}"/>', f'<path d="M{50 - r * .6:.1f} {50 - r * .3:.1f}a{r * .68:.1f} {r * .68:.1f} 0 0 1 {r * .4:.1f} -{r * .38:.1f}"/>'


def square(n):
    side, turn = [[74, 0], [60, 12], [68, -10], [52, 0], [70, 20], [62, -16]][n]
    h = side / 2
    return (f'<rect x="{50 - h}" y="{50 - h}" width="{side}" height="{side}" rx="4" fill="{{c}}" transform="rotate({turn} 50 50)"/>',
            f'<path d="M{50 - h + 9} {50 - h + 22}v-13h13" transform="rotate({turn} 50 50)"/>')


def triangle(n):
    points, gleam = [
        ("50,10 92,84 8,84", "M44 30L30 56"),
        ("18,14 18,86 84,86", "M28 38V70"),
        ("50,6 78,90 22,90", "M46 28L36 62"),
        ("10,22 90,22 50,88", "M24 30H46"),
        ("14,80 60,12 88,84", "M52 30L38 56"),
        ("50,18 86,80 14,80", "M45 36L34 58"),
    ][n]
    return f'<polygon points="{points}" fill="{{c}}"/>', f'<path d="{gleam}"/>'


def rectangle(n):
    width, height, turn = [[88, 46, 0], [44, 84, 0], [80, 40, 10], [72, 50, -8], [90, 36, 0], [40, 76, 14]][n]
    x, y = 50 - width / 2, 50 - height / 2
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="4" fill="{{c}}" transform="rotate({turn} 50 50)"/>',
            f'<path d="M{x + 8} {y + min(height, width) * .45:.1f}V{y + 8}h{min(width, height) * .4:.1f}" transform="rotate({turn} 50 50)"/>')


SHAPES = {"circle": circle, "square": square, "triangle": triangle, "rectangle": rectangle}

PICTURE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
 <g stroke="{ink}" stroke-width="5" stroke-linejoin="round">{body}</g>
 <g fill="none" stroke="{gleam}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">{shine}</g>
</svg>
"""


def build(module):
    for offset, (name, draw) in enumerate(SHAPES.items()):
        for n in range(6):
            colour, gleam = COLOURS[(n * 3 + offset * 2) % len(COLOURS)]
            body, shine = draw(n)
            module.add_picture(f"{name}-{n}", PICTURE.format(ink=INK, gleam=gleam, body=body.format(c=colour), shine=shine))
