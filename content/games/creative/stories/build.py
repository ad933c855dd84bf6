"""Draws the picture stories: the four characters, each standing and in its happy look at the end of its
story, their letter buttons and backdrops, the letter screen, the page paper, the picture plate and the gap.
"""

INK = "#2B2D52"
CREAM = "#FFF6E0"

# Fur, a darker shade for the limbs, the belly and muzzle, and what sets each kind apart.
CHARACTERS = {
    "bear": dict(fur="#B9825A", dark="#9A6744", light="#F0D5B0", nose="#4A3428", badge="#FFE3A6"),
    "cat": dict(fur="#F6A35B", dark="#E0843A", light="#FFE8CF", nose="#E86A7A", badge="#CDEBFF"),
    "frog": dict(fur="#6CCB5F", dark="#4FAE48", light="#D8F3B8", nose="#3A7A38", badge="#D7F5CF"),
    "mouse": dict(fur="#B3B4C6", dark="#9698AE", light="#F1EEF6", nose="#F28BA8", badge="#E8DEFF"),
}


def sparkle(x, y, r, colour="#FFC533"):
    return (f'<path d="M{x} {y - r}Q{x + r * .2} {y - r * .2} {x + r} {y}Q{x + r * .2} {y + r * .2} {x} {y + r}'
            f'Q{x - r * .2} {y + r * .2} {x - r} {y}Q{x - r * .2} {y - r * .2} {x} {y - r}z" fill="{colour}"/>')


def eyes(happy, y=132, apart=32):
    parts = []
    for x in (140 - apart, 140 + apart):
        if happy:
            parts.append(f'<path d="M{x - 15} {y + 4}q15-20 30 0" fill="none" stroke="{INK}" stroke-width="7" '
                         f'stroke-linecap="round"/>')
        else:
            parts.append(f'<ellipse cx="{x}" cy="{y}" rx="16" ry="19" fill="#FFFFFF"/>'
                         f'<circle cx="{x + 2}" cy="{y + 3}" r="10" fill="{INK}"/>'
                         f'<circle cx="{x + 5}" cy="{y - 1}" r="3.5" fill="#FFFFFF"/>')
    return "".join(parts)


def mouth(happy, y=180):
    if happy:
        return (f'<path d="M120 {y - 4}q20 36 40 0z" fill="#8C2F39"/>'
                f'<path d="M130 {y + 10}q10-8 20 0q-10 8-20 0z" fill="#F27C8C"/>')
    return f'<path d="M126 {y}q14 12 28 0" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'


def ears(kind, c):
    if kind == "bear":
        return "".join(f'<circle cx="{x}" cy="66" r="32" fill="{c["fur"]}"/><circle cx="{x}" cy="68" r="17" '
                       f'fill="{c["light"]}"/>' for x in (70, 210))
    if kind == "cat":
        return "".join(f'<path d="M{x - 34} 100L{x + tip} 22L{x + 36} 84z" fill="{c["fur"]}"/>'
                       f'<path d="M{x - 18} 90L{x + tip * .8} 44L{x + 20} 82z" fill="#F7B8C2"/>'
                       for x, tip in ((78, -10), (202, 10)))
    if kind == "mouse":
        return "".join(f'<circle cx="{x}" cy="64" r="50" fill="{c["fur"]}"/><circle cx="{x}" cy="66" r="33" '
                       f'fill="#F7B8C8"/>' for x in (58, 222))
    return ""


def tail(kind, c):
    if kind == "cat":
        return (f'<path d="M198 324q60 6 54-60q-4-34 12-48" fill="none" stroke="{c["fur"]}" stroke-width="22" '
                f'stroke-linecap="round"/><path d="M262 218q-2-14 8-18" fill="none" stroke="{c["dark"]}" '
                f'stroke-width="22" stroke-linecap="round"/>')
    if kind == "mouse":
        return (f'<path d="M200 335q80 20 70-50q-8-50 10-60" fill="none" stroke="#F28BA8" stroke-width="9" '
                f'stroke-linecap="round"/>')
    if kind == "bear":
        return f'<circle cx="208" cy="320" r="18" fill="{c["dark"]}"/>'
    return ""


def face(kind, c, happy):
    if kind == "frog":
        bumps = "".join(f'<circle cx="{x}" cy="78" r="38" fill="{c["fur"]}"/>' for x in (92, 188))
        frog_eyes = "".join(
            (f'<path d="M{x - 18} 84q18-24 36 0" fill="none" stroke="{INK}" stroke-width="7" '
             f'stroke-linecap="round"/>' if happy else
             f'<circle cx="{x}" cy="76" r="24" fill="#FFFFFF"/><circle cx="{x + 3}" cy="80" r="12" fill="{INK}"/>'
             f'<circle cx="{x + 7}" cy="74" r="4" fill="#FFFFFF"/>') for x in (92, 188))
        smile = (f'<path d="M92 160q48 50 96 0z" fill="#8C2F39"/><path d="M118 178q22-12 44 0q-22 14-44 0z" '
                 f'fill="#F27C8C"/>' if happy else
                 f'<path d="M94 160q46 34 92 0" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
        return (bumps + f'<ellipse cx="140" cy="140" rx="104" ry="70" fill="{c["fur"]}"/>' + frog_eyes + smile +
                f'<circle cx="128" cy="128" r="4" fill="{c["nose"]}"/><circle cx="152" cy="128" r="4" '
                f'fill="{c["nose"]}"/>' +
                "".join(f'<circle cx="{x}" cy="150" r="13" fill="#FFB3C1" opacity=".85"/>' for x in (62, 218)))
    head = f'<circle cx="140" cy="138" r="90" fill="{c["fur"]}"/>'
    if kind == "cat":
        head += "".join(f'<path d="M{x} 52q6 18 0 32" stroke="{c["dark"]}" stroke-width="8" fill="none" '
                        f'stroke-linecap="round"/>' for x in (126, 140, 154))
    muzzle = f'<ellipse cx="140" cy="176" rx="38" ry="27" fill="{c["light"]}"/>'
    nose = f'<ellipse cx="140" cy="162" rx="12" ry="9" fill="{c["nose"]}"/>'
    whiskers = ""
    if kind in ("cat", "mouse"):
        whiskers = "".join(f'<path d="M{140 + s * 44} {y}l{s * 38} {d}" stroke="{INK}" stroke-width="3.5" '
                           f'stroke-linecap="round" opacity=".55"/>'
                           for s in (-1, 1) for y, d in ((170, -8), (180, 4)))
    cheeks = "".join(f'<circle cx="{x}" cy="168" r="13" fill="#FF9EAE" opacity=".6"/>' for x in (84, 196))
    return head + muzzle + whiskers + cheeks + eyes(happy) + nose + mouth(happy, 188)


def extra(kind, c, happy):
    """A thing of the character's own: a scarf, a bow, a bow tie, a nightcap."""
    if kind == "bear":
        return ('<path d="M78 212q62 26 124 0l6 22q-68 30-136 0z" fill="#E8503F"/>'
                '<path d="M176 224l22 54-26 4-12-52z" fill="#C93E30"/>')
    if kind == "cat":
        return ('<path d="M140 222l-34-18v36zM140 222l34-18v36z" fill="#3D9BFF"/>'
                '<circle cx="140" cy="222" r="10" fill="#2F7FD6"/>')
    if kind == "frog":
        hat = ('<path d="M110 62L146 -6L176 58z" fill="#FF6FA8"/><circle cx="146" cy="-6" r="10" fill="#FFC533"/>'
               '<path d="M122 40l40 4M114 54l56 2" stroke="#FFFFFF" stroke-width="6"/>' if happy else "")
        return hat + ('<path d="M140 214l-30-16v32zM140 214l30-16v32z" fill="#FFC533"/>'
                      '<circle cx="140" cy="214" r="8" fill="#E6A800"/>')
    return ('<path d="M62 104q40-110 168-58q30 14 14 42q-90-40-182 16z" fill="#5B6BD6"/>'
            '<path d="M230 46q40 10 34 62" fill="none" stroke="#5B6BD6" stroke-width="16" stroke-linecap="round"/>'
            '<circle cx="266" cy="112" r="14" fill="#FFFFFF"/>' + sparkle(140, 58, 12, "#FFE28A"))


def character(kind, happy):
    c = CHARACTERS[kind]
    if happy:
        arms = "".join(f'<ellipse cx="{x}" cy="214" rx="19" ry="40" fill="{c["fur"]}" '
                       f'transform="rotate({r} {x} 214)"/>' for x, r in ((48, 62), (232, -62)))
        glow = sparkle(34, 110, 18) + sparkle(252, 92, 14) + sparkle(30, 250, 11) + sparkle(258, 236, 16)
    else:
        arms = "".join(f'<ellipse cx="{x}" cy="276" rx="19" ry="44" fill="{c["fur"]}" '
                       f'transform="rotate({r} {x} 276)"/>' for x, r in ((72, 18), (208, -18)))
        glow = ""
    legs = "".join(f'<ellipse cx="{x}" cy="352" rx="32" ry="22" fill="{c["dark"]}"/>' for x in (104, 176))
    body = (f'<ellipse cx="140" cy="278" rx="80" ry="84" fill="{c["fur"]}"/>'
            f'<ellipse cx="140" cy="292" rx="52" ry="58" fill="{c["light"]}"/>')
    lift = ' transform="translate(0 -10)"' if happy else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -20 280 420">'
            f'<ellipse cx="140" cy="384" rx="86" ry="11" fill="{INK}" opacity=".15"/>'
            f'<g{lift}>{tail(kind, c)}{legs}{body}{arms}{ears(kind, c)}{face(kind, c, happy)}'
            f'{extra(kind, c, happy)}</g>{glow}</svg>')


def button(kind):
    c = CHARACTERS[kind]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 200 200"><defs><clipPath id="c"><circle cx="100" cy="100" r="92"/></clipPath></defs>'
            f'<circle cx="100" cy="100" r="96" fill="{c["badge"]}"/>'
            f'<g clip-path="url(#c)"><image href="picture:stories/{kind}" x="-10" y="14" width="220" height="330"/></g>'
            f'<circle cx="100" cy="100" r="92" fill="none" stroke="#FFFFFF" stroke-width="8"/></svg>')


def hills(colours, seed=0):
    a, b = colours
    return (f'<path d="M0 640q400-90 800-30t800-40v390H0z" fill="{a}"/>'
            f'<path d="M0 760q420-70 820-10t780-20v230H0z" fill="{b}"/>')


def tree(x, y, s, leaf="#8FD48A", trunk="#B98C63"):
    return (f'<g transform="translate({x} {y}) scale({s})"><rect x="-14" y="-40" width="28" height="140" rx="12" '
            f'fill="{trunk}"/><circle cx="0" cy="-90" r="80" fill="{leaf}"/><circle cx="-56" cy="-50" r="52" '
            f'fill="{leaf}"/><circle cx="58" cy="-46" r="56" fill="{leaf}"/></g>')


def cloud(x, y, s, colour="#FFFFFF"):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="{colour}"><circle cx="0" cy="0" r="50"/>'
            f'<circle cx="60" cy="-20" r="62"/><circle cx="124" cy="4" r="46"/><rect x="-40" y="0" width="200" '
            f'height="46" rx="23"/></g>')


def flowers(points, colour):
    return "".join(f'<g transform="translate({x} {y})"><path d="M0 0v34" stroke="#5FA85A" stroke-width="6"/>'
                   + "".join(f'<circle cx="{dx}" cy="{dy}" r="11" fill="{colour}"/>'
                             for dx, dy in ((0, -12), (12, 0), (0, 12), (-12, 0)))
                   + '<circle r="8" fill="#FFE28A"/></g>' for x, y in points)


def backdrop(kind):
    open_svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1600 960">'
    if kind == "bear":
        body = ('<linearGradient id="s" x2="0" y2="1"><stop stop-color="#CFEFFF"/><stop offset="1" '
                'stop-color="#F2FBFF"/></linearGradient><rect width="1600" height="960" fill="url(#s)"/>'
                '<circle cx="1420" cy="140" r="70" fill="#FFE9A8"/>' + cloud(200, 150, 1, "#FFFFFF") +
                hills(("#CDEBC0", "#B8E0A8")) + tree(140, 560, 1.3) + tree(1460, 600, 1.4, "#9ADB94") +
                tree(380, 640, 0.8, "#A6DEA0") +
                '<g transform="translate(1460 470)"><ellipse rx="40" ry="50" fill="#FFD978"/>'
                '<path d="M-38-14h76M-40 10h80M-34 32h68" stroke="#E8B94A" stroke-width="8"/>'
                '<circle cy="18" r="9" fill="#8A6A3A"/></g>' +
                flowers(((260, 840), (620, 880), (1120, 860), (1380, 900)), "#FFB3C8"))
    elif kind == "cat":
        body = ('<linearGradient id="s" x2="0" y2="1"><stop stop-color="#DCE8F5"/><stop offset="1" '
                'stop-color="#F4F8FC"/></linearGradient><rect width="1600" height="960" fill="url(#s)"/>'
                '<circle cx="1420" cy="150" r="76" fill="#FFE9A8"/>' + cloud(130, 130, 1.2, "#C9D4E2") +
                cloud(520, 90, 0.9, "#D6DFEA") +
                '<g stroke="#9FC3E8" stroke-width="7" stroke-linecap="round">' +
                "".join(f'<path d="M{x} {y}l-12 34"/>' for x, y in
                        ((170, 250), (240, 280), (320, 250), (400, 290), (560, 210), (630, 240))) + '</g>' +
                '<path d="M1050 330a300 300 0 0 1 560 0" fill="none" stroke="#FFB3B3" stroke-width="26" opacity=".7"/>'
                '<path d="M1076 330a274 274 0 0 1 508 0" fill="none" stroke="#FFE0A3" stroke-width="26" opacity=".7"/>'
                '<path d="M1102 330a248 248 0 0 1 456 0" fill="none" stroke="#BFE8B8" stroke-width="26" opacity=".7"/>'
                + hills(("#D5EDC6", "#C2E4B0")) +
                '<g fill="#F2DDC2">' + "".join(f'<rect x="{x}" y="560" width="34" height="150" rx="10"/>'
                                                for x in range(40, 1600, 90)) +
                '<rect x="0" y="600" width="1600" height="22"/><rect x="0" y="670" width="1600" height="22"/></g>'
                '<ellipse cx="420" cy="860" rx="150" ry="26" fill="#BFD9F2"/>'
                '<ellipse cx="1180" cy="900" rx="110" ry="20" fill="#BFD9F2"/>')
    elif kind == "frog":
        flags = "".join(f'<path d="M{x} {152 + (x % 3) * 6}l40 0l-20 48z" fill="{c}"/>'
                        for x, c in zip(range(20, 1600, 70), ["#FFB3C8", "#FFE28A", "#BDE3FF", "#C8F0C0"] * 30))
        body = ('<linearGradient id="s" x2="0" y2="1"><stop stop-color="#D6F2FF"/><stop offset="1" '
                'stop-color="#F4FCFF"/></linearGradient><rect width="1600" height="960" fill="url(#s)"/>'
                '<path d="M0 150q800 70 1600 0" fill="none" stroke="#E6C9A8" stroke-width="5"/>' + flags +
                cloud(1180, 200, 0.9) + hills(("#D2EFC2", "#C4E9B2")) +
                '<ellipse cx="800" cy="850" rx="700" ry="110" fill="#BFE3F2"/>' +
                "".join(f'<g transform="translate({x} {y})"><ellipse rx="70" ry="22" fill="#9FD98F"/>'
                        f'<path d="M0 0l60-12v24z" fill="#BFE3F2"/></g>'
                        for x, y in ((300, 840), (760, 880), (1240, 830))) +
                "".join(f'<path d="M{x} 760q-8-120 6-190" fill="none" stroke="#8CC47E" stroke-width="9"/>'
                        f'<ellipse cx="{x + 4}" cy="590" rx="11" ry="34" fill="#C99A6B"/>'
                        for x in (90, 130, 1500, 1540)))
    else:
        stars = "".join(sparkle(x, y, r, "#FFF3B8") for x, y, r in
                        ((140, 120, 16), (420, 70, 11), (640, 180, 14), (980, 90, 10), (1180, 210, 13),
                         (300, 300, 9), (860, 300, 8), (1500, 330, 10)))
        body = ('<linearGradient id="s" x2="0" y2="1"><stop stop-color="#6E78C8"/><stop offset="1" '
                'stop-color="#B9BFEA"/></linearGradient><rect width="1600" height="960" fill="url(#s)"/>' + stars +
                '<circle cx="1380" cy="150" r="86" fill="#FFF0B0"/><circle cx="1418" cy="126" r="80" fill="#7F89CF"/>'
                + hills(("#9FB8D8", "#AFC6E2")) +
                '<g transform="translate(1330 520)"><path d="M-130 200v-150q130-150 260 0v150z" fill="#E8D5BE"/>'
                '<path d="M-44 200v-70q44-50 88 0v70z" fill="#B58B63"/><circle cx="26" cy="160" r="7" '
                'fill="#FFE28A"/><circle cx="-70" cy="40" r="26" fill="#FFE9A0"/><circle cx="70" cy="40" r="26" '
                'fill="#FFE9A0"/></g>')
    return open_svg + body + '</svg>'


def letters_backdrop():
    books = ""
    x = 200
    for i, (w, h, colour) in enumerate([(40, 130, "#FF9F88"), (34, 110, "#8FC2FF"), (46, 140, "#C2A8FF"),
                                        (30, 100, "#8FDBA0"), (42, 124, "#FFD37A"), (36, 134, "#FFA8CC"),
                                        (44, 116, "#7FD3CA")]):
        books += f'<rect x="{x}" y="{300 - h}" width="{w}" height="{h}" rx="6" fill="{colour}"/>'
        x += w + 8
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1600 960">'
            '<rect width="1600" height="960" fill="#FFF1E6"/>'
            '<path d="M0 0h1600v700H0z" fill="#FCE4EE"/>'
            + "".join(f'<path d="M{x} 0v700" stroke="#F8D6E4" stroke-width="22"/>' for x in range(60, 1600, 120)) +
            f'<g transform="translate(0 60)">{books}<rect x="180" y="300" width="420" height="22" rx="8" '
            f'fill="#D9A77C"/></g>'
            f'<g transform="translate(1020 60)">{books}<rect x="180" y="300" width="420" height="22" rx="8" '
            f'fill="#D9A77C"/></g>'
            '<path d="M0 700h1600v260H0z" fill="#F3D9C0"/>'
            '<ellipse cx="800" cy="850" rx="620" ry="80" fill="#FFD9A8"/>'
            '<ellipse cx="800" cy="850" rx="540" ry="58" fill="#FFE6C4"/>'
            '<g transform="translate(1420 560)"><rect x="-70" y="0" width="140" height="150" rx="30" '
            'fill="#FFB37A"/><rect x="-90" y="60" width="180" height="100" rx="34" fill="#FF9F64"/></g>'
            '</svg>')


PAPER = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 848 416">'
         '<rect x="10" y="22" width="828" height="388" rx="34" fill="#2B2D52" opacity=".12"/>'
         '<rect x="4" y="10" width="840" height="392" rx="34" fill="#F3E5C6"/>'
         '<rect x="4" y="4" width="840" height="390" rx="34" fill="#FFFBF0"/>'
         '<path d="M760 394l80-80v46q0 34-34 34z" fill="#F3E5C6"/>'
         + "".join(f'<rect x="{x}" y="-10" width="14" height="34" rx="7" fill="#9AA0C8"/>' for x in range(80, 800, 70))
         + '</svg>')

PLATE = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 144 144">'
         '<rect x="4" y="10" width="136" height="130" rx="28" fill="#E6C3D3"/>'
         '<rect x="4" y="4" width="136" height="128" rx="28" fill="#FFFFFF"/></svg>')

GAP = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 115 100">'
       '<rect x="4" y="4" width="107" height="92" rx="20" fill="#FFE3EE" stroke="#FF6FA8" stroke-width="5" '
       'stroke-dasharray="14 9"/></svg>')

TILE = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 256 256">'
        '<path d="M128 78q-50-26-108-14v140q58-12 108 14z" fill="#FFFBF0" stroke="#E8C9A8" stroke-width="6"/>'
        '<path d="M128 78q50-26 108-14v140q-58-12-108 14z" fill="#FFF3DC" stroke="#E8C9A8" stroke-width="6"/>'
        '<path d="M128 78v140" stroke="#E8C9A8" stroke-width="6"/>'
        '<rect x="146" y="112" width="62" height="50" rx="10" fill="#FFE3EE" stroke="#FF6FA8" stroke-width="5" '
        'stroke-dasharray="10 7"/>'
        '<image href="emoji:honey-pot" x="150" y="114" width="52" height="46"/>'
        '<image href="picture:stories/bear" x="24" y="20" width="104" height="156"/>'
        '</svg>')


def build(module):
    for kind in CHARACTERS:
        module.add_picture(kind, character(kind, False))
        module.add_picture(f"{kind}_happy", character(kind, True))
        module.add_picture(f"{kind}_button", button(kind))
        module.add_picture(f"{kind}_backdrop", backdrop(kind))
    module.add_picture("backdrop", letters_backdrop())
    module.add_picture("paper", PAPER)
    module.add_picture("plate", PLATE)
    module.add_picture("gap", GAP)
    module.add_picture("tile", TILE)
