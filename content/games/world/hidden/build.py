"""Draws the hidden-object room in its two dresses, its furniture, and the things that hide in it.

The furniture and the fronts that open are drawn at the size they take in the room, in world units with
y down, so that each picture fits its place exactly. Things to find are 100 by 100.
"""
import math

INK = "#2B2D52"
CREAM = "#FFF6E0"
SUN = "#FFC533"
WOOD, WOOD_DARK, WOOD_LIGHT = "#C98A5A", "#9E6440", "#E6AE78"
INSIDE = "#5A3A2A"
STROKE = f'stroke="{INK}" stroke-linejoin="round" stroke-linecap="round"'


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {width:g} {height:g}">{body}</svg>')


def knob(x, y, r=1.6):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{SUN}" {STROKE} stroke-width="0.7"/>'


# ---- Furniture, in world units ----

def carcass(width, height, inner=None, top=None):
    body = (f'<rect x="0.6" y="{0.6 if top is None else top:g}" width="{width - 1.2:g}" '
            f'height="{height - 1.2 - (0 if top is None else top - 0.6):g}" rx="2" fill="{WOOD}" {STROKE} stroke-width="1.1"/>')
    for x, y, w, h in inner or []:
        body += f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="0.8" fill="{INSIDE}"/>'
    return body


def wardrobe():
    w, h = 54, 128
    body = carcass(w, h, [(3, 4, 48, 120)], top=3)
    body += f'<rect x="0" y="0" width="{w}" height="5" rx="1.5" fill="{WOOD_DARK}" {STROKE} stroke-width="1"/>'
    body += f'<rect x="4" y="{h - 3}" width="6" height="3" fill="{WOOD_DARK}"/><rect x="{w - 10}" y="{h - 3}" width="6" height="3" fill="{WOOD_DARK}"/>'
    return svg(w, h, body)


def cabinet():
    w, h = 56, 40
    body = carcass(w, h, [(3, 3, 50, 34)])
    return svg(w, h, body)


def chest():
    w, h = 60, 68
    body = carcass(w, h, [(3, 3, 54, 62)])
    body += f'<rect x="0" y="0" width="{w}" height="3.5" rx="1.5" fill="{WOOD_DARK}" {STROKE} stroke-width="0.9"/>'
    return svg(w, h, body)


def toybox():
    w, h = 56, 28
    body = (f'<rect x="2" y="1" width="52" height="26" rx="2.5" fill="#3D9BFF" {STROKE} stroke-width="1.1"/>'
            f'<path d="M2 9 H54 M2 19 H54" stroke="#2F7FD6" stroke-width="2.5"/>'
            + "".join(f'<circle cx="{x}" cy="14" r="3.2" fill="{c}" {STROKE} stroke-width="0.6"/>'
                      for x, c in ((12, SUN), (28, "#FF6FA8"), (44, "#3FB950"))))
    return svg(w, h, body)


def bedside():
    w, h = 44, 50
    body = carcass(w, h, [(2, 4, 40, 44)])
    body += f'<rect x="0" y="0" width="{w}" height="3.5" rx="1.5" fill="{WOOD_DARK}" {STROKE} stroke-width="0.9"/>'
    return svg(w, h, body)


def door(width, height, hinge_left):
    k = width - 4 if hinge_left else 4
    body = (f'<rect x="0.6" y="0.6" width="{width - 1.2:g}" height="{height - 1.2:g}" rx="1.6" fill="{WOOD_LIGHT}" {STROKE} stroke-width="1"/>'
            f'<rect x="3.5" y="3.5" width="{width - 7:g}" height="{height - 7:g}" rx="1.2" fill="none" stroke="{WOOD}" stroke-width="1.2"/>'
            + knob(k, height / 2))
    return svg(width, height, body)


def drawer(width, height):
    body = (f'<rect x="0.6" y="0.6" width="{width - 1.2:g}" height="{height - 1.2:g}" rx="1.6" fill="{WOOD_LIGHT}" {STROKE} stroke-width="1"/>'
            f'<rect x="{width / 2 - 7:g}" y="{height / 2 - 1.6:g}" width="14" height="3.2" rx="1.6" fill="{SUN}" {STROKE} stroke-width="0.7"/>')
    return svg(width, height, body)


def lid(width, height):
    body = (f'<rect x="0.6" y="0.6" width="{width - 1.2:g}" height="{height - 1.2:g}" rx="2.5" fill="#2F7FD6" {STROKE} stroke-width="1"/>'
            f'<rect x="{width / 2 - 5:g}" y="{height - 3.5:g}" width="10" height="3" rx="1" fill="{SUN}" {STROKE} stroke-width="0.6"/>')
    return svg(width, height, body)


# The fronts of the room's places, by their size in world units.
DOORS = [(24, 120), (25, 34), (40, 22)]
DRAWERS = [(54, 20), (40, 21)]


# ---- Windows and visitors ----

def window_view(theme):
    w, h = 76, 56
    if theme == "winter":
        sky = '<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#29407A"/><stop offset="1" stop-color="#6C8FD1"/></linearGradient></defs>'
        body = sky + f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" fill="url(#s)"/>'
        body += '<path d="M3 44 Q20 34 38 42 T73 38 V53 H3 Z" fill="#F4F8FF"/>'
        body += '<path d="M50 40 l6 -12 l6 12 Z M53 32 l3 -7 l3 7 Z" fill="#2E9E5B"/>'
        body += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>'
                        for x, y, r in ((10, 10, 1), (22, 18, 1.3), (34, 8, 0.9), (47, 15, 1.1), (62, 9, 1.3),
                                        (68, 22, 0.9), (16, 28, 1.1), (40, 26, 1), (29, 34, 0.8), (58, 30, 1)))
        body += f'<circle cx="64" cy="12" r="5" fill="#FFF3B0"/>'
    else:
        sky = '<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3B2C7A"/><stop offset="1" stop-color="#C45A8E"/></linearGradient></defs>'
        body = sky + f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" fill="url(#s)"/>'
        body += '<path d="M3 46 H14 V36 H22 V42 H32 V32 H40 V44 H52 V38 H60 V46 H73 V53 H3 Z" fill="#2A1E55"/>'
        for cx, cy, r, c in ((20, 16, 9, SUN), (54, 14, 8, "#FF6FA8"), (38, 24, 6, "#2EC4B6")):
            body += "".join(
                f'<path d="M{cx} {cy} L{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}" stroke="{c}" stroke-width="1.2" stroke-linecap="round"/>'
                for a in (k * math.pi / 6 for k in range(12)))
            body += f'<circle cx="{cx}" cy="{cy}" r="1.5" fill="{c}"/>'
        body += "".join(f'<rect x="{x - 0.8}" y="{y}" width="1.6" height="1.6" fill="{SUN}"/>'
                        for x, y in ((17, 39), (25, 45), (35, 35), (45, 47), (56, 41), (66, 48)))
    return svg(w, h, body)


def window_frame(theme):
    w, h = 76, 56
    curtain = "#E8503F" if theme == "winter" else "#FF9F1C"
    body = (f'<path d="M0 0 H{w} V{h} H0 Z M4 4 V{h - 6} H{w - 4} V4 Z" fill-rule="evenodd" fill="#FFFFFF" {STROKE} stroke-width="1"/>'
            f'<rect x="-1" y="{h - 6}" width="{w + 2}" height="6" rx="1.5" fill="#F1E4CC" {STROKE} stroke-width="1"/>'
            f'<path d="M2 2 Q12 2 14 10 Q9 26 12 50 H2 Z" fill="{curtain}" {STROKE} stroke-width="0.9"/>'
            f'<path d="M{w - 2} 2 Q{w - 12} 2 {w - 14} 10 Q{w - 9} 26 {w - 12} 50 H{w - 2} Z" fill="{curtain}" {STROKE} stroke-width="0.9"/>')
    if theme == "winter":
        body += f'<path d="M5 4 Q10 7 14 4 Q19 7 24 4 Q29 7 34 4 Q39 7 44 4 Q49 7 54 4 Q59 7 64 4 Q68 7 71 4" fill="none" stroke="#FFFFFF" stroke-width="2.5"/>'
    else:
        body += "".join(f'<circle cx="{x}" cy="{4 + 2.5 * math.sin(x / 6):.1f}" r="1.8" fill="{c}" {STROKE} stroke-width="0.4"/>'
                        for x, c in zip(range(8, 70, 6), [SUN, "#FF6FA8", "#3FB950", "#3D9BFF"] * 4))
    return svg(w, h, body)


def santa():
    body = (f'<path d="M18 100 Q18 70 50 66 Q82 70 82 100 Z" fill="#E8503F" {STROKE} stroke-width="2.5"/>'
            f'<path d="M30 48 Q50 98 70 48 Z" fill="#FFFFFF" {STROKE} stroke-width="2.5"/>'
            f'<circle cx="50" cy="46" r="19" fill="#FFD7B8" {STROKE} stroke-width="2.5"/>'
            f'<path d="M31 40 Q50 2 76 22 L70 40 Z" fill="#E8503F" {STROKE} stroke-width="2.5"/>'
            f'<rect x="28" y="34" width="44" height="9" rx="4.5" fill="#FFFFFF" {STROKE} stroke-width="2.5"/>'
            f'<circle cx="78" cy="22" r="6" fill="#FFFFFF" {STROKE} stroke-width="2.5"/>'
            f'<circle cx="43" cy="48" r="2.6" fill="{INK}"/><circle cx="57" cy="48" r="2.6" fill="{INK}"/>'
            f'<circle cx="38" cy="55" r="3.5" fill="#FF9A9A"/><circle cx="62" cy="55" r="3.5" fill="#FF9A9A"/>'
            f'<path d="M38 60 Q44 56 50 60 Q56 56 62 60 Q58 68 50 64 Q42 68 38 60 Z" fill="#FFFFFF" {STROKE} stroke-width="2"/>'
            f'<circle cx="50" cy="54" r="3.5" fill="#F08A7A"/>'
            f'<path d="M82 86 Q92 72 90 58" fill="none" stroke="#E8503F" stroke-width="9" stroke-linecap="round"/>'
            f'<circle cx="90" cy="55" r="6" fill="#FFFFFF" {STROKE} stroke-width="2"/>')
    return svg(100, 100, body)


def elephant():
    grey = "#9AA3C2"
    body = (f'<ellipse cx="20" cy="50" rx="17" ry="22" fill="{grey}" {STROKE} stroke-width="2.5"/>'
            f'<ellipse cx="80" cy="50" rx="17" ry="22" fill="{grey}" {STROKE} stroke-width="2.5"/>'
            f'<ellipse cx="20" cy="50" rx="9" ry="13" fill="#F2B8C6"/><ellipse cx="80" cy="50" rx="9" ry="13" fill="#F2B8C6"/>'
            f'<circle cx="50" cy="48" r="27" fill="{grey}" {STROKE} stroke-width="2.5"/>'
            f'<path d="M43 62 Q42 84 52 92 Q62 96 66 86 Q58 88 56 80 Q55 70 57 62 Z" fill="{grey}" {STROKE} stroke-width="2.5"/>'
            f'<path d="M34 24 Q50 14 66 24 L60 34 Q50 30 40 34 Z" fill="#E8503F" {STROKE} stroke-width="2"/>'
            f'<circle cx="50" cy="28" r="3.5" fill="{SUN}" {STROKE} stroke-width="1.2"/>'
            f'<circle cx="40" cy="28" r="2" fill="{SUN}"/><circle cx="60" cy="28" r="2" fill="{SUN}"/>'
            f'<circle cx="40" cy="48" r="3" fill="{INK}"/><circle cx="60" cy="48" r="3" fill="{INK}"/>'
            f'<circle cx="41" cy="47" r="1" fill="#FFFFFF"/><circle cx="61" cy="47" r="1" fill="#FFFFFF"/>'
            f'<path d="M36 66 Q30 72 34 76 M64 66 Q70 72 66 76" fill="#FFFFFF" {STROKE} stroke-width="2"/>')
    return svg(100, 100, body)


def flake():
    arms = "".join(f'<path d="M20 20 L{20 + 17 * math.cos(a):.1f} {20 + 17 * math.sin(a):.1f}"/>'
                   for a in (k * math.pi / 3 for k in range(6)))
    return svg(40, 40, f'<g stroke="#FFFFFF" stroke-width="4" stroke-linecap="round">{arms}</g>')


# ---- Decorations ----

def dog():
    body = (f'<ellipse cx="54" cy="42" rx="34" ry="15" fill="#E6B07A" {STROKE} stroke-width="2.5"/>'
            f'<path d="M86 40 Q98 30 94 22" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<circle cx="24" cy="36" r="15" fill="#E6B07A" {STROKE} stroke-width="2.5"/>'
            f'<path d="M12 26 Q4 36 10 48 Q16 44 18 32 Z" fill="#9E6440" {STROKE} stroke-width="2"/>'
            f'<path d="M20 38 Q24 41 28 38 M30 36 Q33 39 36 36" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>'
            f'<ellipse cx="14" cy="41" rx="3" ry="2.2" fill="{INK}"/>'
            f'<ellipse cx="60" cy="36" rx="9" ry="6" fill="#9E6440"/>'
            f'<path d="M64 16 h6 l-6 7 h6 M76 6 h5 l-5 6 h5" fill="none" stroke="#3D9BFF" stroke-width="2" stroke-linecap="round"/>')
    return svg(100, 56, body)


def clock():
    body = (f'<path d="M8 30 L30 6 L52 30 Z" fill="{WOOD_DARK}" {STROKE} stroke-width="2.5"/>'
            f'<rect x="12" y="28" width="36" height="36" rx="3" fill="{WOOD}" {STROKE} stroke-width="2.5"/>'
            f'<circle cx="30" cy="46" r="12" fill="{CREAM}" {STROKE} stroke-width="2"/>'
            f'<path d="M30 46 V38 M30 46 L36 49" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>'
            f'<rect x="25" y="14" width="10" height="9" rx="1.5" fill="{INSIDE}"/>'
            f'<circle cx="30" cy="18" r="3" fill="{SUN}" {STROKE} stroke-width="1"/>'
            f'<path d="M24 64 V80 M36 64 V84" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M21 80 l3 6 l3 -6 Z M33 84 l3 6 l3 -6 Z" fill="{SUN}" {STROKE} stroke-width="1"/>')
    return svg(60, 104, body)


def tree():
    body = (f'<rect x="44" y="84" width="12" height="14" fill="{WOOD_DARK}" {STROKE} stroke-width="2"/>'
            f'<path d="M50 4 L80 44 H66 L88 70 H68 L92 88 H8 L32 70 H12 L34 44 H20 Z" fill="#2E9E5B" {STROKE} stroke-width="2.5"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="4.2" fill="{SUN}" {STROKE} stroke-width="1.4"/><path d="M{x - 2} {y + 1} h4" stroke="{INK}" stroke-width="1.2"/>'
                      for x, y in ((42, 38), (60, 54), (36, 72), (66, 80), (50, 64)))
            + f'<path d="M50 0 l3 6 l7 1 l-5 5 l1 7 l-6 -3 l-6 3 l1 -7 l-5 -5 l7 -1 Z" fill="{SUN}" {STROKE} stroke-width="1.4"/>')
    return svg(100, 100, body)


def bell():
    body = (f'<path d="M20 96 H80 M50 96 V86" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M16 20 H84" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M22 20 V90 M78 20 V90" stroke="{WOOD_DARK}" stroke-width="4"/>'
            f'<path d="M50 20 V30" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M50 30 Q34 30 33 52 Q32 66 26 70 H74 Q68 66 67 52 Q66 30 50 30 Z" fill="{SUN}" {STROKE} stroke-width="2.5"/>'
            f'<path d="M30 62 H70" stroke="#E0A020" stroke-width="3"/>'
            f'<circle cx="50" cy="75" r="5" fill="#E0A020" {STROKE} stroke-width="2"/>'
            f'<path d="M30 12 Q50 2 70 12" fill="none" stroke="#FF9F1C" stroke-width="4" stroke-dasharray="4 3"/>')
    return svg(100, 100, body)


def hand():
    body = (f'<path d="M38 8 Q46 4 50 12 L54 50 Q62 44 70 50 Q78 46 84 54 Q92 52 94 62 L92 86 Q86 112 60 112 '
            f'Q40 112 30 96 L12 70 Q8 60 18 58 Q26 58 34 68 L32 16 Q32 10 38 8 Z" fill="#FFE2C8" {STROKE} stroke-width="4"/>'
            f'<path d="M54 50 L56 66 M70 50 L71 66 M84 54 L84 68" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    return svg(100, 118, body)


# ---- Things to find, 100 by 100 ----

def teddy():
    b, d = "#B97A4A", "#8A5530"
    return svg(100, 100,
        f'<circle cx="28" cy="18" r="11" fill="{b}" {STROKE} stroke-width="3"/><circle cx="72" cy="18" r="11" fill="{b}" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="50" cy="74" rx="27" ry="24" fill="{b}" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="50" cy="78" rx="14" ry="13" fill="#E8C49A"/>'
        f'<circle cx="20" cy="70" r="9" fill="{b}" {STROKE} stroke-width="3"/><circle cx="80" cy="70" r="9" fill="{b}" {STROKE} stroke-width="3"/>'
        f'<circle cx="34" cy="94" r="9" fill="{d}" {STROKE} stroke-width="3"/><circle cx="66" cy="94" r="9" fill="{d}" {STROKE} stroke-width="3"/>'
        f'<circle cx="50" cy="36" r="24" fill="{b}" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="50" cy="45" rx="11" ry="8" fill="#E8C49A"/>'
        f'<ellipse cx="50" cy="41" rx="4" ry="3" fill="{INK}"/><path d="M46 49 Q50 52 54 49" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>'
        f'<circle cx="41" cy="31" r="3" fill="{INK}"/><circle cx="59" cy="31" r="3" fill="{INK}"/>'
        f'<path d="M36 58 L50 64 L64 58 L60 68 L50 64 L40 68 Z" fill="#E8503F" {STROKE} stroke-width="2"/>')


def ball():
    return svg(100, 100,
        f'<circle cx="50" cy="52" r="44" fill="#FFFFFF" {STROKE} stroke-width="3"/>'
        f'<path d="M50 8 Q22 30 22 52 Q22 74 50 96 Q34 74 34 52 Q34 30 50 8 Z" fill="#E8503F"/>'
        f'<path d="M50 8 Q78 30 78 52 Q78 74 50 96 Q66 74 66 52 Q66 30 50 8 Z" fill="#3D9BFF"/>'
        f'<path d="M50 8 Q8 28 8 52 Q8 74 50 96 Q22 74 22 52 Q22 30 50 8 Z" fill="{SUN}"/>'
        f'<circle cx="50" cy="52" r="44" fill="none" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="36" cy="28" rx="7" ry="4" fill="#FFFFFF" opacity="0.7" transform="rotate(-30 36 28)"/>')


def car():
    return svg(100, 100,
        f'<path d="M8 66 V52 Q8 46 16 44 L28 42 L38 26 Q41 22 48 22 H68 Q74 22 78 28 L86 42 Q94 44 94 52 V66 Z" fill="#E8503F" {STROKE} stroke-width="3"/>'
        f'<path d="M40 42 L46 30 H58 V42 Z M62 42 V30 H70 Q73 30 75 34 L79 42 Z" fill="#BDE3FF" {STROKE} stroke-width="2"/>'
        f'<circle cx="28" cy="68" r="12" fill="{INK}"/><circle cx="28" cy="68" r="5" fill="#C9CFE0"/>'
        f'<circle cx="74" cy="68" r="12" fill="{INK}"/><circle cx="74" cy="68" r="5" fill="#C9CFE0"/>'
        f'<rect x="86" y="50" width="7" height="5" rx="2" fill="{SUN}"/>')


def mitten():
    return svg(100, 100,
        f'<path d="M30 70 L26 34 Q24 12 46 10 Q66 8 70 30 L72 44 Q84 36 90 46 Q94 54 84 62 L72 72 Z" fill="#E8503F" {STROKE} stroke-width="3"/>'
        f'<rect x="24" y="68" width="52" height="22" rx="9" fill="#FFFFFF" {STROKE} stroke-width="3"/>'
        + "".join(f'<path d="M48 40 L{48 + 11 * math.cos(a):.1f} {40 + 11 * math.sin(a):.1f}" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
                  for a in (k * math.pi / 3 for k in range(6)))
        + f'<circle cx="48" cy="40" r="3" fill="#FFFFFF"/>')


def bauble():
    return svg(100, 100,
        f'<path d="M50 2 Q60 2 58 12" fill="none" stroke="{INK}" stroke-width="2.5"/>'
        f'<rect x="40" y="10" width="20" height="12" rx="3" fill="{SUN}" {STROKE} stroke-width="2.5"/>'
        f'<circle cx="50" cy="58" r="37" fill="#3559B5" {STROKE} stroke-width="3"/>'
        f'<path d="M14 50 Q50 62 86 50 L87 62 Q50 74 13 62 Z" fill="{SUN}"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#FFFFFF"/>' for x, y in ((28, 40), (50, 36), (72, 40), (34, 80), (66, 80), (50, 84)))
        + f'<circle cx="50" cy="58" r="37" fill="none" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="34" cy="38" rx="7" ry="4" fill="#FFFFFF" opacity="0.6" transform="rotate(-35 34 38)"/>')


def gift():
    return svg(100, 100,
        f'<rect x="12" y="38" width="76" height="56" rx="4" fill="#3FB950" {STROKE} stroke-width="3"/>'
        f'<rect x="6" y="28" width="88" height="16" rx="4" fill="#3FB950" {STROKE} stroke-width="3"/>'
        f'<rect x="43" y="28" width="14" height="66" fill="#E8503F" {STROKE} stroke-width="2.5"/>'
        f'<path d="M50 28 Q30 4 22 16 Q18 28 50 28 Q82 28 78 16 Q70 4 50 28 Z" fill="#E8503F" {STROKE} stroke-width="2.5"/>')


def diya():
    return svg(100, 100,
        f'<path d="M50 8 Q66 30 50 48 Q34 30 50 8 Z" fill="{SUN}" {STROKE} stroke-width="2.5"/>'
        f'<path d="M50 22 Q58 34 50 44 Q42 34 50 22 Z" fill="#FF9F1C"/>'
        f'<path d="M8 54 Q50 46 92 54 Q86 88 50 90 Q14 88 8 54 Z" fill="#C8602E" {STROKE} stroke-width="3"/>'
        f'<path d="M10 56 Q50 62 90 56" fill="none" stroke="{INK}" stroke-width="2.5"/>'
        + "".join(f'<circle cx="{x}" cy="74" r="3.5" fill="{c}"/>' for x, c in ((28, SUN), (42, "#2EC4B6"), (58, SUN), (72, "#2EC4B6"))))


def laddoo():
    balls = ((34, 62), (66, 62), (50, 44))
    return svg(100, 100,
        f'<ellipse cx="50" cy="78" rx="44" ry="14" fill="#D9DDE8" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="50" cy="76" rx="32" ry="8" fill="#EEF0F6"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="17" fill="#FF9F1C" {STROKE} stroke-width="3"/>'
                  + "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="1.8" fill="#E07A10"/>' for dx, dy in ((-6, -4), (5, -7), (3, 5), (-4, 7), (8, 2)))
                  for x, y in balls))


def lantern():
    return svg(100, 100,
        f'<path d="M50 0 V12" stroke="{INK}" stroke-width="2.5"/>'
        f'<path d="M50 12 L84 44 L50 76 L16 44 Z" fill="#FF6FA8" {STROKE} stroke-width="3"/>'
        f'<path d="M50 24 L72 44 L50 64 L28 44 Z" fill="{SUN}" {STROKE} stroke-width="2"/>'
        f'<circle cx="50" cy="44" r="6" fill="#FFFFFF"/>'
        + "".join(f'<path d="M{x} 70 V{92 - abs(x - 50) // 3}" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'
                  for x, c in ((36, SUN), (43, "#3FB950"), (50, "#E8503F"), (57, "#3FB950"), (64, SUN))))


# ---- The backdrops, 1600 by 960 with the world's units inside ----

def room(theme):
    wall, stripe, floor, plank = (("#E3EEFA", "#D3E3F5", "#E9CFA8", "#D9BB90") if theme == "winter"
                                  else ("#FCE6CC", "#F7D8B4", "#EBCB9F", "#DDB888"))
    world = 'transform="translate(800 480) scale(3.6)"'
    body = f'<rect width="1600" height="960" fill="{wall}"/>'
    body += "".join(f'<rect x="{x}" y="0" width="40" height="960" fill="{stripe}"/>' for x in range(0, 1600, 100))
    body += f'<g {world}>'
    body += f'<rect x="-230" y="80" width="460" height="60" fill="{floor}"/>'
    body += "".join(f'<path d="M-230 {y} H230" stroke="{plank}" stroke-width="1"/>' for y in (86, 93, 100, 108, 118, 130))
    body += f'<rect x="-230" y="77" width="460" height="4" fill="#FFFFFF" opacity="0.8"/>'
    if theme == "winter":
        body += f'<path d="M-230 -78 Q-180 -64 -130 -78 Q-80 -64 -30 -78 Q20 -64 70 -78 Q120 -64 170 -78 Q200 -68 230 -78" fill="none" stroke="#8CCB9B" stroke-width="5"/>'
        body += "".join(f'<circle cx="{x}" cy="-70" r="2.6" fill="#F3A0A0"/>' for x in range(-205, 230, 50))
        body += "".join(f'<g opacity="0.5">' + "".join(
            f'<path d="M{x} {y} l{4 * math.cos(a):.1f} {4 * math.sin(a):.1f}" stroke="#FFFFFF" stroke-width="1"/>'
            for a in (k * math.pi / 3 for k in range(6))) + '</g>'
            for x, y in ((-150, -40), (150, -50), (-140, 20), (170, 10), (10, -58), (200, 60), (-200, 50)))
        body += f'<ellipse cx="0" cy="92" rx="80" ry="7" fill="#C9DDF2" opacity="0.8"/>'
    else:
        body += "".join(
            f'<path d="M{x} -80 V{-80 + h}" stroke="#3FB950" stroke-width="0.8"/>'
            + "".join(f'<circle cx="{x}" cy="{-80 + k * 4}" r="2.2" fill="{"#FFB347" if k % 2 else "#FFD66B"}"/>' for k in range(1, h // 4 + 1))
            for x, h in zip(range(-210, 230, 20), [16, 24, 12, 20] * 6))
        body += '<path d="M-230 -80 H230" stroke="#E8503F" stroke-width="2"/>'
        # A rangoli on the floor before the toy box.
        cx, cy = -2, 90
        body += f'<g opacity="0.85"><ellipse cx="{cx}" cy="{cy}" rx="24" ry="7" fill="#FF6FA8"/>'
        body += f'<ellipse cx="{cx}" cy="{cy}" rx="17" ry="5" fill="{SUN}"/><ellipse cx="{cx}" cy="{cy}" rx="10" ry="3" fill="#2EC4B6"/>'
        body += "".join(f'<ellipse cx="{cx + 20 * math.cos(a):.1f}" cy="{cy + 6 * math.sin(a):.1f}" rx="3" ry="1.3" fill="#9B6BFF"/>'
                        for a in (k * math.pi / 4 for k in range(8))) + '</g>'
        for x in (-140, 140, 160):
            body += (f'<path d="M{x - 5} 88 Q{x} 94 {x + 5} 88 Z" fill="#C8602E"/>'
                     f'<path d="M{x} 80 Q{x + 2.5} 84 {x} 87 Q{x - 2.5} 84 {x} 80 Z" fill="{SUN}"/>')
    body += '</g>'
    return svg(1600, 960, body)


def tile():
    """A chest with its top drawer open and the teddy coming out, beside the sidebar of things to find."""
    body = (f'<rect x="8" y="92" width="160" height="156" rx="10" fill="{WOOD}" {STROKE} stroke-width="6"/>'
            f'<rect x="18" y="100" width="140" height="40" rx="6" fill="{INSIDE}"/>'
            f'<image href="picture:hidden/teddy" x="38" y="22" width="100" height="100"/>'
            f'<rect x="12" y="124" width="152" height="52" rx="9" fill="{WOOD_LIGHT}" {STROKE} stroke-width="6"/>'
            f'<rect x="68" y="143" width="40" height="13" rx="6.5" fill="{SUN}" {STROKE} stroke-width="4"/>'
            f'<rect x="18" y="186" width="140" height="52" rx="9" fill="{WOOD_LIGHT}" {STROKE} stroke-width="6"/>'
            f'<rect x="68" y="205" width="40" height="13" rx="6.5" fill="{SUN}" {STROKE} stroke-width="4"/>'
            f'<rect x="180" y="20" width="70" height="228" rx="16" fill="{CREAM}" {STROKE} stroke-width="5"/>')
    for i, thing in enumerate(("teddy", "ball", "gift")):
        y = 30 + i * 72
        body += f'<rect x="187" y="{y}" width="56" height="64" rx="10" fill="#FFFFFF"/>'
        body += f'<image href="picture:hidden/{thing}" x="190" y="{y + 5}" width="50" height="54"/>'
        if i:
            body += f'<rect x="187" y="{y}" width="56" height="64" rx="10" fill="#FFFFFF" opacity="0.55"/>'
    return svg(256, 256, body)


def build(module):
    pictures = {
        "wardrobe": wardrobe(), "cabinet": cabinet(), "chest": chest(), "toybox": toybox(), "bedside": bedside(),
        "santa": santa(), "elephant": elephant(), "flake": flake(),
        "dog": dog(), "clock": clock(), "tree": tree(), "bell": bell(), "hand": hand(),
        "teddy": teddy(), "ball": ball(), "car": car(), "mitten": mitten(), "bauble": bauble(), "gift": gift(),
        "diya": diya(), "laddoo": laddoo(), "lantern": lantern(), "tile": tile(),
    }
    for width, height in DOORS:
        pictures[f"door-left-{width}x{height}"] = door(width, height, True)
        pictures[f"door-right-{width}x{height}"] = door(width, height, False)
    for width, height in DRAWERS:
        pictures[f"drawer-{width}x{height}"] = drawer(width, height)
    pictures["lid-54x9"] = lid(54, 9)
    for theme in ("winter", "lights"):
        pictures[f"room-{theme}"] = room(theme)
        pictures[f"window-{theme}"] = window_view(theme)
        pictures[f"window-frame-{theme}"] = window_frame(theme)
    for name, text in pictures.items():
        module.add_picture(name, text)
