"""Draws the puzzle's pictures: scenes with a plain up and down, each with its thing standing on the
ground under the sky, and cuts each into 2x2 and 3x3 tiles.

Gives `puzzle/<id>` (the whole scene), `puzzle/<id>-<n>-<i>` (tile i, row by row from the top left, of
the n x n cut) and the menu's two tile pictures. Every tile shows something that is plainly upside down
or on its side when turned: the sky's shading, the horizon, a sun, a cloud, a tuft or the thing itself.
"""

SIZE = 600
HORIZON = 390

# Sky from top to horizon, ground from horizon down, and the things that dress the scene.
THEMES = {
    "meadow": ("#7EC8F6", "#DDF2FF", "#8CD36A", "#5DB04A", ["sun", "cloud", "birds", "tufts", "flowers", "hills"]),
    "garden": ("#8FD0F8", "#E6F6FF", "#95D66F", "#62B650", ["sun", "cloud", "birds", "fence", "tufts", "flowers"]),
    "night": ("#1C2459", "#4B4E9C", "#7A8595", "#5B6577", ["moon", "stars", "stones", "pad"]),
    "sea": ("#76C4F4", "#D8F1FF", "#3AA0E0", "#1F74B8", ["sun", "cloud", "birds", "waves"]),
    "snow": ("#A9D4F5", "#EAF6FF", "#FFFFFF", "#D9E8F5", ["cloud", "birds", "snowflakes", "drifts", "fir"]),
    "savanna": ("#8ED2F8", "#FFF1C9", "#E9C46A", "#C99A3B", ["sun", "cloud", "birds", "acacia", "tufts", "stones"]),
    "beach": ("#7CCBF7", "#E0F5FF", "#F7DFA0", "#E9C777", ["sun", "cloud", "birds", "sea", "shells"]),
    "rain": ("#8E9BB4", "#D6DEEA", "#8CCB6A", "#5FA84C", ["raincloud", "drops", "puddles", "tufts"]),
    "party": ("#FFE3EC", "#FFF6E0", "#F4A7B9", "#E5879E", ["bunting", "confetti", "table"]),
    "ice": ("#8FD3F9", "#E4F6FF", "#E9F7FF", "#BFE3F5", ["sun", "cloud", "birds", "water", "floes"]),
    "rails": ("#86CDF7", "#E2F5FF", "#9AD474", "#69B552", ["sun", "cloud", "birds", "hills", "track", "tufts"]),
}  # fmt: skip

# The pictures: the word table's id, its Noto picture and the theme behind it.
SCENES = [
    ("house", "house", "garden"),
    ("tree", "deciduous-tree", "meadow"),
    ("rocket", "rocket", "night"),
    ("boat", "sailboat", "sea"),
    ("snowman", "snowman", "snow"),
    ("giraffe", "giraffe", "savanna"),
    ("icecream", "soft-ice-cream", "beach"),
    ("umbrella", "umbrella", "rain"),
    ("cake", "birthday-cake", "party"),
    ("penguin", "penguin", "ice"),
    ("train", "locomotive", "rails"),
    ("flower", "tulip", "meadow"),
]

INK = "#3B3355"


def sun(x, y):
    rays = "".join(
        f'<rect x="{x - 6}" y="{y - 78}" width="12" height="30" rx="6" fill="#FFB72E" transform="rotate({a} {x} {y})"/>'
        for a in range(0, 360, 45)
    )
    return rays + f'<circle cx="{x}" cy="{y}" r="40" fill="#FFD23F" stroke="#F2A81D" stroke-width="6"/>'


def cloud(x, y, s=1.0, fill="#FFFFFF"):
    return (
        f'<g transform="translate({x} {y}) scale({s})" fill="{fill}">'
        '<ellipse cx="0" cy="18" rx="78" ry="26"/><circle cx="-34" cy="4" r="30"/><circle cx="10" cy="-10" r="40"/>'
        '<circle cx="46" cy="8" r="26"/></g>'
    )


def birds(x, y):
    v = lambda dx, dy, s: (
        f'<path d="M{x + dx - 16 * s} {y + dy - 6 * s}q{8 * s} -8 {16 * s} 6q{8 * s} -14 {16 * s} -6" '
        f'fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    )
    return v(0, 0, 1.2) + v(46, 22, 0.9) + v(-40, 30, 0.8)


def tufts(y, xs, color="#4E9E3F"):
    return "".join(
        f'<path d="M{x - 18} {y}q6 -26 10 -34q2 18 8 24q4 -22 12 -30q2 22 6 30q6 -14 14 -18q-4 16 -6 28z" fill="{color}"/>'
        for x in xs
    )


def flowers(points):
    out = ""
    for x, y, color in points:
        out += f'<path d="M{x} {y}v38" stroke="#3F8F34" stroke-width="6" stroke-linecap="round"/>'
        out += "".join(
            f'<circle cx="{x}" cy="{y - 14}" r="11" fill="{color}" transform="rotate({a} {x} {y})"/>'
            for a in (0, 72, 144, 216, 288)
        )
        out += f'<circle cx="{x}" cy="{y}" r="8" fill="#FFD23F"/>'
    return out


def stones(points, fill="#A7A9B8"):
    return "".join(
        f'<path d="M{x - w / 2} {y}q{w * 0.1} {-h} {w / 2} {-h}q{w * 0.4} 0 {w / 2} {h}z" fill="{fill}" stroke="{INK}" '
        f'stroke-width="4" stroke-linejoin="round"/>'
        for x, y, w, h in points
    )


def decor(kind, ground_top, ground_bottom):
    h = HORIZON
    if kind == "sun":
        return sun(92, 92)
    if kind == "cloud":
        return cloud(480, 96, 0.9) + cloud(300, 190, 0.5)
    if kind == "birds":
        return birds(280, 70)
    if kind == "hills":
        return (
            f'<path d="M0 {h}q90 -90 200 -30q80 -60 170 0q110 -70 230 10v30h-600z" fill="{ground_top}" opacity=".7"/>'
        )
    if kind == "tufts":
        return tufts(540, [60, 150, 470, 560]) + tufts(450, [40, 540], "#5EAF4C")
    if kind == "flowers":
        return flowers([(96, 500, "#FF6FA8"), (520, 470, "#FFFFFF"), (560, 540, "#9B6BFF"), (40, 440, "#FF7A59")])
    if kind == "fence":
        posts = "".join(f'<rect x="{x}" y="{h - 70}" width="22" height="96" rx="6" fill="#FFF6E0" stroke="{INK}" stroke-width="4"/>' for x in (14, 70, 480, 536))
        rails = f'<rect x="0" y="{h - 46}" width="150" height="14" fill="#FFF6E0" stroke="{INK}" stroke-width="4"/><rect x="460" y="{h - 46}" width="140" height="14" fill="#FFF6E0" stroke="{INK}" stroke-width="4"/>'
        return rails + posts
    if kind == "moon":
        return f'<path d="M118 40a62 62 0 1 0 40 110a52 52 0 1 1 -40 -110z" fill="#FFE9A0"/>'
    if kind == "stars":
        pts = [(300, 60), (470, 70), (540, 180), (60, 230), (400, 160), (220, 140), (560, 300)]
        return "".join(
            f'<path d="M{x} {y - 14}l4 10 10 4-10 4-4 10-4-10-10-4 10-4z" fill="#FFF2B0"/>' for x, y in pts
        )
    if kind == "stones":
        return stones([(80, 540, 80, 40), (520, 560, 110, 50), (470, 460, 50, 26)])
    if kind == "pad":
        return f'<rect x="200" y="{h + 70}" width="200" height="34" rx="8" fill="#C9CFDB" stroke="{INK}" stroke-width="5"/>'
    if kind == "waves":
        rows = ""
        for i, y in enumerate(range(h + 40, 600, 56)):
            off = 40 if i % 2 else 0
            rows += f'<path d="M{-60 + off} {y}' + "".join("q30 -24 60 0t60 0" for _ in range(7)) + '" fill="none" stroke="#BDE5FF" stroke-width="7" stroke-linecap="round"/>'
        return rows
    if kind == "snowflakes":
        pts = [(70, 60), (200, 130), (430, 40), (540, 200), (90, 250), (560, 330), (300, 260)]
        return "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#FFFFFF"/>' for x, y in pts)
    if kind == "drifts":
        return f'<path d="M0 {h + 20}q120 -40 240 0t260 -10t100 0v200h-600z" fill="#F4FAFF"/>' + stones(
            [(90, 560, 70, 22), (500, 540, 90, 26)], "#CFE2F2"
        )
    if kind == "fir":
        return (
            f'<g transform="translate(520 {h - 10})"><rect x="-8" y="0" width="16" height="30" fill="#8C5A2B"/>'
            '<path d="M0 -120l44 70h-20l32 50h-112l32 -50h-20z" fill="#3F8F5A" stroke="#2E6B43" stroke-width="4"/>'
            '<path d="M-30 -40l20 -4M10 -70l16 -2M-20 -6l30 -6" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/></g>'
        )
    if kind == "acacia":
        return (
            f'<g transform="translate(505 {h - 4})"><path d="M-6 0q-4 -50 -20 -80M6 0q4 -50 24 -84" stroke="#7A4E24" stroke-width="14" stroke-linecap="round" fill="none"/>'
            '<ellipse cx="0" cy="-100" rx="90" ry="28" fill="#6DAA45"/><ellipse cx="-30" cy="-118" rx="50" ry="20" fill="#7CBB52"/></g>'
        )
    if kind == "sea":
        return f'<rect x="0" y="{h - 40}" width="600" height="44" fill="#4FB3EC"/><path d="M20 {h - 22}h60M200 {h - 30}h50M420 {h - 20}h70" stroke="#BDE5FF" stroke-width="6" stroke-linecap="round"/>'
    if kind == "shells":
        return "".join(
            f'<g transform="translate({x} {y}) rotate({r})"><path d="M-22 0a22 22 0 0 1 44 0z" fill="#FF9DB0" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M0 0v-20M-11 0l-6 -16M11 0l6 -16" stroke="{INK}" stroke-width="3"/></g>'
            for x, y, r in ((80, 520, -10), (520, 560, 8), (470, 450, 0))
        ) + stones([(150, 580, 60, 20)], "#E2C48A")
    if kind == "raincloud":
        return cloud(120, 90, 1.1, "#B8C3D6") + cloud(470, 70, 1.0, "#C9D2E2")
    if kind == "drops":
        pts = [(60, 200), (150, 260), (250, 120), (430, 160), (520, 230), (560, 120), (80, 320), (500, 320)]
        return "".join(f'<path d="M{x} {y - 18}q12 16 12 24a12 12 0 0 1 -24 0q0 -8 12 -24z" fill="#4FA3E8"/>' for x, y in pts)
    if kind == "puddles":
        return "".join(
            f'<ellipse cx="{x}" cy="{y}" rx="{w}" ry="{w / 4}" fill="#7CB8E8" stroke="#5A9BD0" stroke-width="4"/>'
            for x, y, w in ((100, 520, 70), (500, 470, 60))
        )
    if kind == "bunting":
        flags = "".join(
            f'<path d="M{x} {40 + (x - 300) ** 2 / 2400}l40 0-20 46z" fill="{c}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            for x, c in zip(range(10, 600, 60), ["#FF7A59", "#FFC533", "#3D9BFF", "#3FB950", "#9B6BFF", "#FF6FA8"] * 2)
        )
        return f'<path d="M0 {40 + 300 ** 2 / 2400}Q300 -35 600 {40 + 300 ** 2 / 2400}" fill="none" stroke="{INK}" stroke-width="4"/>' + flags
    if kind == "confetti":
        pts = [(80, 180, "#FF7A59"), (200, 240, "#3D9BFF"), (420, 200, "#3FB950"), (530, 290, "#9B6BFF"), (60, 320, "#FFC533"), (560, 150, "#FF6FA8")]
        return "".join(f'<rect x="{x}" y="{y}" width="16" height="9" rx="3" fill="{c}" transform="rotate(30 {x} {y})"/>' for x, y, c in pts)
    if kind == "table":
        return f'<rect x="-10" y="{h}" width="620" height="40" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>' + "".join(
            f'<path d="M{x} {h + 40}q20 30 40 0" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>' for x in range(0, 600, 40)
        )
    if kind == "water":
        return f'<rect x="0" y="{h + 90}" width="600" height="130" fill="#4FB3EC"/>' + "".join(
            f'<path d="M{x} {h + 140}q20 -14 40 0" fill="none" stroke="#BDE5FF" stroke-width="6" stroke-linecap="round"/>'
            for x in (40, 180, 420, 520)
        )
    if kind == "floes":
        return stones([(90, h + 110, 120, 40), (510, h + 150, 140, 40)], "#F4FBFF")
    if kind == "track":
        sleepers = "".join(f'<rect x="{x}" y="{h + 78}" width="26" height="30" rx="4" fill="#8C5A2B"/>' for x in range(-10, 620, 56))
        return sleepers + f'<path d="M0 {h + 84}h600M0 {h + 102}h600" stroke="#6E7382" stroke-width="7"/>'
    raise ValueError(kind)


def scene(emoji, theme):
    sky_top, sky_bottom, ground_top, ground_bottom, dressing = THEMES[theme]
    h = HORIZON
    back = [k for k in dressing if k in ("hills", "sea", "fir", "acacia", "fence", "drifts", "table", "pad")]
    front = [k for k in dressing if k not in back]
    body = (
        f'<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{sky_top}"/><stop offset="1" stop-color="{sky_bottom}"/></linearGradient>'
        f'<linearGradient id="ground" x2="0" y2="1"><stop stop-color="{ground_top}"/><stop offset="1" stop-color="{ground_bottom}"/></linearGradient>'
        f'<rect width="{SIZE}" height="{h}" fill="url(#sky)"/>'
        f'<rect y="{h}" width="{SIZE}" height="{SIZE - h}" fill="url(#ground)"/>'
        + "".join(decor(k, ground_top, ground_bottom) for k in front if k not in ("tufts", "flowers", "stones", "shells", "puddles", "floes", "waves", "water", "track"))
        + "".join(decor(k, ground_top, ground_bottom) for k in back)
        + "".join(decor(k, ground_top, ground_bottom) for k in front if k in ("waves", "water", "track", "puddles", "floes"))
        + f'<ellipse cx="300" cy="{h + 92}" rx="150" ry="20" fill="#000000" opacity=".12"/>'
        + f'<image href="emoji:{emoji}" x="130" y="{h + 100 - 340}" width="340" height="340"/>'
        + "".join(decor(k, ground_top, ground_bottom) for k in front if k in ("tufts", "flowers", "stones", "shells"))
    )
    return body


def svg(body, view):
    return f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{view}">{body}</svg>'


def tile_icon(body, n, turned, arrow):
    """The menu's picture: the scene cut n x n, some tiles turned, and a turning arrow over tile `arrow`."""
    cell = SIZE / n
    parts = []
    for i in range(n * n):
        x, y = (i % n) * cell, (i // n) * cell
        turn = turned.get(i, 0)
        parts.append(
            f'<svg x="{x + 6}" y="{y + 6}" width="{cell - 12}" height="{cell - 12}" viewBox="{x} {y} {cell} {cell}">'
            f'<g transform="rotate({turn} {x + cell / 2} {y + cell / 2})">{body}</g></svg>'
        )
    cx, cy = (arrow % n + 0.5) * cell, (arrow // n + 0.5) * cell
    r = cell * 0.3
    turner = (
        f'<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
        f'<path d="M{cx + r} {cy}A{r} {r} 0 1 1 {cx} {cy - r}" stroke="#FFFFFF" stroke-width="34"/>'
        f'<path d="M{cx + r} {cy}A{r} {r} 0 1 1 {cx} {cy - r}" stroke="#9B6BFF" stroke-width="18"/>'
        f'<path d="M{cx - 22} {cy - r - 28}l26 28-26 28" stroke="#FFFFFF" stroke-width="34"/>'
        f'<path d="M{cx - 22} {cy - r - 28}l26 28-26 28" stroke="#9B6BFF" stroke-width="18"/></g>'
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -20 640 640"><rect x="-12" y="-12" width="624" height="624" rx="48" fill="#E9DEFF"/>'
        + "".join(parts)
        + turner
        + "</svg>"
    )


def build(module):
    for word, emoji, theme in SCENES:
        body = scene(emoji, theme)
        module.add_picture(word, svg(body, f"0 0 {SIZE} {SIZE}"))
        for n in (2, 3):
            cell = SIZE // n
            for i in range(n * n):
                x, y = (i % n) * cell, (i // n) * cell
                module.add_picture(f"{word}-{n}-{i}", svg(body, f"{x} {y} {cell} {cell}"))
    module.add_picture("tile4", tile_icon(scene("house", "garden"), 2, {1: 90}, 1))
    module.add_picture("tile9", tile_icon(scene("giraffe", "savanna"), 3, {2: 180, 6: 90, 8: 270}, 6))
