"""Draws the leaves of twelve trees from their true shapes: each as it is in summer, in autumn, and as the
outline that the leaf fits. A blade is a half outline from the stalk to the tip, smoothed, toothed where the
tree's leaf is toothed, and mirrored; compound leaves are blades set on a stalk; conifers are twigs of needles.
All stand in a 200 by 200 box with the stalk at the bottom.
"""
import math

BASE = (100.0, 190.0)
LENGTH = 176.0
OUTLINE = "#2B2D52"


# --- Points and paths ---------------------------------------------------------------------------------

def _catmull(keys, per=10):
    """A smooth open curve through the key points, as a dense polyline."""
    points = []
    for i in range(len(keys) - 1):
        p0 = keys[max(i - 1, 0)]
        p1, p2 = keys[i], keys[i + 1]
        p3 = keys[min(i + 2, len(keys) - 1)]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            points.append(tuple(
                0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                       + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    points.append(tuple(keys[-1]))
    return points


def _resample(poly, count):
    """`count` + 1 points spread evenly along a polyline."""
    lengths = [0.0]
    for a, b in zip(poly, poly[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total, out, j = lengths[-1], [], 0
    for k in range(count + 1):
        s = total * k / count
        while j < len(poly) - 2 and lengths[j + 1] < s:
            j += 1
        span = lengths[j + 1] - lengths[j] or 1
        f = (s - lengths[j]) / span
        out.append((poly[j][0] + (poly[j + 1][0] - poly[j][0]) * f, poly[j][1] + (poly[j + 1][1] - poly[j][1]) * f))
    return out


def _edge(keys, teeth=0, depth=0.0, sharp=True):
    """The right half of a blade as (x, y, sharp) points: x across, y from the stalk (0) to the tip (1).
    Teeth point outwards and a little towards the tip."""
    curve = _catmull(keys)
    if not teeth:
        return [(x, y, False) for x, y in _resample(curve, 40)]
    points = _resample(curve, 2 * teeth)
    edge = []
    for k, (x, y) in enumerate(points):
        if k % 2 == 1 and 0 < k < len(points) - 1:
            (ax, ay), (bx, by) = points[k - 1], points[k + 1]
            tx, ty = bx - ax, by - ay
            norm = math.hypot(tx, ty) or 1
            nx, ny = ty / norm, -tx / norm
            edge.append((x + nx * depth + tx / norm * depth * 0.6, y + ny * depth + ty / norm * depth * 0.6, sharp))
        else:
            edge.append((x, y, False))
    return edge


def _blade(keys, teeth=0, depth=0.0, sharp_teeth=True, sharp_tip=True, left=1.0, bend=0.0):
    """A whole blade, closed, in blade space: the right edge up to the tip and the left edge back."""
    right = _edge(keys, teeth, depth, sharp_teeth)
    left_edge = [(-x * left, y, s) for x, y, s in reversed(right[:-1])]
    tip = right[-1]
    points = right[:-1] + [(tip[0], tip[1], sharp_tip)] + left_edge[1:]
    base_sharp = keys[0][1] == 0 and keys[0][0] == 0
    points[0] = (points[0][0], points[0][1], base_sharp)
    return [(x + bend * math.sin(math.pi * y), y, s) for x, y, s in points]


def _place(points, at, length, angle=0.0):
    """From blade space to the picture: the stalk's end at `at`, the tip `length` away, turned `angle`
    degrees clockwise from straight up."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for x, y, s in points:
        px, py = x * length, y * length
        out.append((at[0] + px * ca + py * sa, at[1] + px * sa - py * ca, s))
    return out


def _path(points, closed=True):
    n = len(points)
    d = [f"M{points[0][0]:.1f} {points[0][1]:.1f}"]
    last = n if closed else n - 1
    for i in range(last):
        p0, p1 = points[i - 1] if closed or i else points[i], points[i]
        p2, p3 = points[(i + 1) % n], points[(i + 2) % n] if closed or i + 2 < n else points[(i + 1) % n]
        t1 = (0, 0) if p1[2] else ((p2[0] - p0[0]) / 6, (p2[1] - p0[1]) / 6)
        t2 = (0, 0) if p2[2] else ((p3[0] - p1[0]) / 6, (p3[1] - p1[1]) / 6)
        d.append(f"C{p1[0] + t1[0]:.1f} {p1[1] + t1[1]:.1f} {p2[0] - t2[0]:.1f} {p2[1] - t2[1]:.1f} "
                 f"{p2[0]:.1f} {p2[1]:.1f}")
    return "".join(d) + ("Z" if closed else "")


def _polar(at, angle, radius):
    """A point `radius` from `at`, `angle` degrees clockwise from straight up."""
    a = math.radians(angle)
    return (at[0] + radius * math.sin(a), at[1] - radius * math.cos(a))


# --- Parts of a leaf --------------------------------------------------------------------------------

class Drawing:
    """What one leaf is made of: blades with their veins, stalks and needles. Drawn in colour, or as the
    silhouette that the outline shows."""

    def __init__(self):
        self.blades = []   # (points, at, length, angle, veins)
        self.stalks = []   # (points, width)
        self.needles = []  # (start, end, width)
        self.knobs = []    # (centre, radius)

    def blade(self, points, at, length, angle=0.0, veins=5):
        self.blades.append((_place(points, at, length, angle), at, length, angle, veins, points))

    def stalk(self, points, width=5.0):
        self.stalks.append((points, width))

    def needle(self, start, end, width=3.2):
        self.needles.append((start, end, width))

    def knob(self, centre, radius):
        self.knobs.append((centre, radius))

    def _stalk_paths(self, colour):
        parts = []
        for points, width in self.stalks:
            d = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points[:1]) + "".join(
                f"L{x:.1f} {y:.1f}" for x, y in points[1:])
            parts.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                         f'stroke-linecap="round" stroke-linejoin="round"/>')
        return parts

    def _needle_paths(self, colour):
        return [f'<path d="M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}" stroke="{colour}" stroke-width="{w}" '
                f'stroke-linecap="round"/>' for a, b, w in self.needles]

    def colour(self, c):
        parts = self._stalk_paths(c["stalk"])
        for placed, at, length, angle, veins, local in self.blades:
            parts.append(f'<path d="{_path(placed)}" fill="{c["leaf"]}" stroke="{c["edge"]}" stroke-width="1.6" '
                         f'stroke-linejoin="round"/>')
            # The left half lies a little in shade.
            half = [p for p in local if p[0] <= 0.0001] or local
            shade = [(x, y, True) if k < 2 else (x, y, s) for k, (x, y, s) in enumerate(_place(half, at, length, angle))]
            parts.append(f'<path d="{_path([(at[0], at[1], True)] + shade)}" fill="{c["shade"]}" '
                         f'opacity=".35"/>')
            parts.append(self._veins(local, at, length, angle, veins, c["vein"]))
        parts += self._needle_paths(c["needle"]) if self.needles else []
        parts += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{c["stalk"]}"/>' for (x, y), r in self.knobs]
        return "".join(parts)

    def silhouette(self):
        parts = self._stalk_paths(OUTLINE)
        parts += [f'<path d="{_path(p[0])}" fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="1.6"/>'
                  for p in self.blades]
        parts += self._needle_paths(OUTLINE)
        parts += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{OUTLINE}"/>' for (x, y), r in self.knobs]
        return "".join(parts)

    @staticmethod
    def _veins(local, at, length, angle, count, colour):
        top = max(y for _, y, _ in local)
        mid = _place([(0, 0.02, True), (0, top * 0.93, True)], at, length, angle)
        lines = [f'M{mid[0][0]:.1f} {mid[0][1]:.1f}L{mid[1][0]:.1f} {mid[1][1]:.1f}']
        right = sorted((p for p in local if p[0] > 0), key=lambda p: p[1])
        for k in range(1, count + 1):
            y = top * (0.08 + 0.8 * k / (count + 1))
            width = max((x for x, py, _ in right if abs(py - y) < 0.06), default=0)
            for side in (1, -1):
                a, b = _place([(0, y, True), (side * width * 0.72, y + width * 0.45, True)], at, length, angle)
                lines.append(f'M{a[0]:.1f} {a[1]:.1f}Q{(a[0] + b[0]) / 2:.1f} {(a[1] + b[1]) / 2 - 1:.1f} '
                             f'{b[0]:.1f} {b[1]:.1f}')
        return (f'<path d="{"".join(lines)}" fill="none" stroke="{colour}" stroke-width="1.8" '
                f'stroke-linecap="round" opacity=".8"/>')


# --- The twelve trees -------------------------------------------------------------------------------

def _simple(keys, blade_length, stalk, veins=5, **shape):
    d = Drawing()
    top = (BASE[0], BASE[1] - stalk)
    d.stalk([BASE, top])
    d.blade(_blade(keys, **shape), top, blade_length, 0, veins)
    return d


def oak():
    keys = [(0, 0), (0.09, 0.0), (0.13, 0.05), (0.08, 0.11), (0.19, 0.19), (0.23, 0.26), (0.13, 0.31),
            (0.27, 0.40), (0.31, 0.48), (0.18, 0.53), (0.31, 0.61), (0.33, 0.68), (0.2, 0.73), (0.27, 0.8),
            (0.25, 0.87), (0.13, 0.9), (0.13, 0.96), (0, 1.0)]
    return _simple(keys, 166, 10, veins=4, sharp_tip=False)


def maple():
    d = Drawing()
    hub = (100, 122)
    d.stalk([BASE, hub], 5)
    points = [(*_polar(hub, 180, 14), True)]

    def lobe(a, r):
        return [(*_polar(hub, a - 21, 0.58 * r), False), (*_polar(hub, a - 16, 0.86 * r), True),
                (*_polar(hub, a - 8, 0.72 * r), False), (*_polar(hub, a, r), True),
                (*_polar(hub, a + 8, 0.72 * r), False), (*_polar(hub, a + 16, 0.86 * r), True),
                (*_polar(hub, a + 21, 0.58 * r), False)]

    # Clockwise from the stalk: the lower left lobe, the upper left, the top, the upper right, the lower right.
    lobes = ((-118, 64), (-58, 94), (0, 106), (58, 94), (118, 64))
    for k, (a, r) in enumerate(lobes):
        points += lobe(a, r)
        if k < len(lobes) - 1:
            points.append((*_polar(hub, (a + lobes[k + 1][0]) / 2, 38), False))
    d.blades.append((points, hub, 1, 0, 0, []))
    d.main_veins = [(hub, _polar(hub, a, 0.85 * r)) for a, r in lobes]
    return d


def birch():
    keys = [(0, 0), (0.2, 0.03), (0.32, 0.12), (0.36, 0.24), (0.31, 0.42), (0.21, 0.6), (0.11, 0.77),
            (0.04, 0.91), (0, 1)]
    return _simple(keys, 132, 40, veins=6, teeth=17, depth=0.025)


def linden():
    keys = [(0, 0), (0.09, -0.07), (0.25, -0.08), (0.39, 0.01), (0.47, 0.17), (0.46, 0.36), (0.38, 0.56),
            (0.25, 0.74), (0.11, 0.88), (0.03, 0.95), (0, 1)]
    return _simple(keys, 138, 36, veins=5, teeth=20, depth=0.018, left=0.86)


def aspen():
    keys = [(0, 0.02), (0.16, -0.03), (0.34, 0.04), (0.45, 0.21), (0.46, 0.41), (0.4, 0.6), (0.26, 0.78),
            (0.1, 0.9), (0, 0.96)]
    return _simple(keys, 122, 60, veins=4, teeth=9, depth=0.035, sharp_teeth=False)


def willow():
    keys = [(0, 0), (0.05, 0.05), (0.085, 0.2), (0.095, 0.42), (0.08, 0.62), (0.05, 0.8), (0.015, 0.95), (0, 1)]
    return _simple(keys, 170, 8, veins=7, teeth=28, depth=0.007, bend=0.05)


def _leaflet(keys, teeth, depth):
    return _blade(keys, teeth=teeth, depth=depth)


def horse_chestnut():
    d = Drawing()
    hub = (100, 112)
    d.stalk([BASE, hub], 5.5)
    keys = [(0, 0), (0.05, 0.1), (0.13, 0.4), (0.19, 0.68), (0.16, 0.86), (0.07, 0.96), (0, 1)]
    shape = _leaflet(keys, 15, 0.014)
    for angle, length in ((-100, 46), (100, 46), (-66, 70), (66, 70), (-33, 86), (33, 86), (0, 96)):
        d.blade(shape, hub, length, angle, veins=5)
    return d


def _pinnate(d, keys, pairs, length, spread, bottom, top, teeth, depth, terminal):
    d.stalk([BASE, (100, top)], 4)
    shape = _leaflet(keys, teeth, depth)
    for k in range(pairs):
        y = bottom - (bottom - top) * k / pairs
        for side in (1, -1):
            d.blade(shape, (100, y), length * (0.86 + 0.14 * k / pairs), side * spread, veins=3)
    d.blade(shape, (100, top + 2), terminal, 0, veins=3)
    return d


def rowan():
    keys = [(0, 0), (0.11, 0.06), (0.15, 0.3), (0.14, 0.65), (0.08, 0.88), (0, 1)]
    return _pinnate(Drawing(), keys, 6, 50, 68, 168, 50, 11, 0.022, 44)


def ash():
    keys = [(0, 0), (0.1, 0.07), (0.16, 0.26), (0.15, 0.5), (0.1, 0.72), (0.035, 0.9), (0, 1)]
    return _pinnate(Drawing(), keys, 4, 64, 58, 160, 58, 12, 0.01, 56)


def spruce():
    d = Drawing()
    stem = [(100 + 5 * math.sin(3.0 * k / 20), BASE[1] - 168 * k / 20) for k in range(21)]
    d.stalk(stem, 5)
    side = [(100, 128), (72, 96), (52, 78)]
    d.stalk(side, 4)
    side2 = [(101, 92), (126, 64), (142, 50)]
    d.stalk(side2, 4)
    for branch, count, size in ((stem, 34, 18), (side, 12, 14), (side2, 12, 14)):
        poly = _resample(_catmull(branch), count)
        for k, (x, y) in enumerate(poly[:-1]):
            nx, ny = poly[k + 1][0] - x, poly[k + 1][1] - y
            norm = math.hypot(nx, ny) or 1
            ux, uy = nx / norm, ny / norm
            for s in (1, -1):
                dx, dy = -uy * s, ux * s
                reach = size * (0.6 + 0.4 * min(1, (count - k) / 6))
                d.needle((x, y), (x + (dx * 0.8 + ux * 0.6) * reach, y + (dy * 0.8 + uy * 0.6) * reach), 3)
            d.needle((x, y), (x + ux * size * 0.5 + 2, y + uy * size * 0.5), 2.6)
    d.knob(stem[-1], 4)
    return d


def pine():
    d = Drawing()
    tip = (100, 70)
    d.stalk([BASE, (99, 130), tip], 6)
    for k in range(26):
        base = (100 + (k % 2) * 2 - 1, tip[1] + 70 * k / 26)
        angle = -70 + 140 * ((k * 7) % 26) / 25
        reach = 88 - 30 * (k / 26) - 18 * abs(angle) / 70
        for offset in (-4, 4):
            end = _polar(base, angle + offset, reach)
            d.needle(base, end, 3)
    d.knob(tip, 7)
    d.knob((100, tip[1] - 8), 5)
    return d


def larch():
    d = Drawing()
    twig = [(64, 192), (80, 150), (96, 110), (113, 72), (128, 40)]
    d.stalk(twig, 5)
    for k, (cx, cy) in enumerate(_resample(_catmull(twig), 4)[1:]):
        side = 1 if k % 2 else -1
        spur = (cx + 12 * side, cy + 4)
        for n in range(17):
            angle = -60 * side + side * (-85 + 170 * n / 16) + 30
            d.needle(spur, _polar(spur, angle, 32 + 5 * math.sin(n * 1.7)), 3)
        d.knob(spur, 5)
    for n in range(9):
        angle = 20 + 45 * (n - 4) / 4
        d.needle((126, 44), _polar((126, 44), angle, 24), 3)
    return d


def _leaf(leaf, edge, vein, shade, stalk="#8A6A45"):
    return {"leaf": leaf, "edge": edge, "vein": vein, "shade": shade, "stalk": stalk, "needle": leaf}


# Each tree: its drawing, its summer colours and its autumn colours.
TREES = {
    "oak": (oak, _leaf("#6FA83C", "#4E7D27", "#D9EBA8", "#3E6B1F"), _leaf("#C8862F", "#8E5A1D", "#F2D08A", "#7A4A14")),
    "maple": (maple, _leaf("#5FAE3E", "#3F8227", "#D6EFB0", "#2F6A1C"), _leaf("#E8502F", "#B2331C", "#FFC38A", "#9E2A14")),
    "birch": (birch, _leaf("#8CC63F", "#5F9A24", "#E4F5B8", "#4C8118"), _leaf("#F5C431", "#C79212", "#FFF0A8", "#B58310")),
    "linden": (linden, _leaf("#74B53E", "#4F8A26", "#DDF0B0", "#3E741C"), _leaf("#E9B93A", "#B98A1A", "#FFEAA0", "#A57812")),
    "horse_chestnut": (horse_chestnut, _leaf("#4F9A3A", "#357126", "#CFE9A8", "#275C1A"),
                       _leaf("#D9782E", "#A4521A", "#FFD09A", "#8E4312")),
    "rowan": (rowan, _leaf("#68A843", "#467C2A", "#D8EEB4", "#36681F"), _leaf("#E2452F", "#A92A1A", "#FFB89A", "#912212")),
    "ash": (ash, _leaf("#5E9E45", "#40752D", "#D4ECB8", "#30621F"), _leaf("#C9C23E", "#958E1E", "#F6F1A8", "#7E7814")),
    "willow": (willow, _leaf("#8DB85A", "#62903A", "#E6F4C8", "#4F7A2C"), _leaf("#E3C94A", "#B09722", "#FFF1B0", "#9A8218")),
    "aspen": (aspen, _leaf("#7DB548", "#578C2C", "#E0F2BC", "#467822"), _leaf("#F08A2E", "#BC5E16", "#FFD3A0", "#A44E10")),
    "spruce": (spruce, _leaf("#2F7D4A", "#1F5A34", "#2F7D4A", "#1F5A34", "#7A5636"),
               _leaf("#4B8F6A", "#2F6B4C", "#4B8F6A", "#2F6B4C", "#7A5636")),
    "pine": (pine, _leaf("#3E8E4E", "#2A6A38", "#3E8E4E", "#2A6A38", "#8E5E34"),
             _leaf("#5C9A4C", "#3C7434", "#5C9A4C", "#3C7434", "#8E5E34")),
    "larch": (larch, _leaf("#8CCB4E", "#62A02E", "#8CCB4E", "#62A02E", "#7A5636"),
              _leaf("#F2B631", "#C28812", "#F2B631", "#C28812", "#7A5636")),
}


def _maple_colour(d, c):
    points = d.blades[0][0]
    parts = d._stalk_paths(c["stalk"])
    parts.append(f'<path d="{_path(points)}" fill="{c["leaf"]}" stroke="{c["edge"]}" stroke-width="1.6" '
                 f'stroke-linejoin="round"/>')
    left = [p for p in points if p[0] <= 100.5]
    parts.append(f'<path d="{_path([(100, 122, True)] + left[1:])}" fill="{c["shade"]}" opacity=".3"/>')
    veins = "".join(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}" for a, b in d.main_veins)
    parts.append(f'<path d="{veins}" stroke="{c["vein"]}" stroke-width="2" stroke-linecap="round" opacity=".8"/>')
    return "".join(parts)


def _svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">{body}</svg>'


def _outline(d):
    # A soft shadow of the leaf, ringed by a dashed line that the leaf covers when it fits.
    rims = "".join(f'<path d="{_path(b[0])}"/>' for b in d.blades)
    return _svg(f'<g opacity=".3">{d.silhouette()}</g>'
                f'<g fill="none" stroke="{OUTLINE}" stroke-width="2" stroke-dasharray="6 4" opacity=".55">{rims}</g>')


def build(module):
    for name, (draw, summer, autumn) in TREES.items():
        d = draw()
        paint = (lambda c, d=d: _maple_colour(d, c)) if name == "maple" else d.colour
        module.add_picture(name, _svg(paint(summer)))
        module.add_picture(f"{name}-autumn", _svg(paint(autumn)))
        module.add_picture(f"{name}-outline", _outline(d))
