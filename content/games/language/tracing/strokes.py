"""Reads the centre-line strokes of the letters, digits and picture outlines that children trace.

A line of strokes/*.txt is `name = commands`. y grows downwards; letters stand on y = 100 and are
drawn for a font size of 140, pictures fill the square from 0 to 128.

    Mx,y            starts a stroke; a stroke with no further point is a dot
    Lx,y x,y ...    straight lines to each point
    Sx,y x,y ...    one smooth curve through the points; a new command makes a corner
    @name[+dx[+dy]] the strokes of another line, moved; commands after it continue its last stroke

Names of two or more lower-case ASCII letters are shared shapes, not figures of their own.
"""

import math
import re
from pathlib import Path

FOLDER = Path(__file__).parent / "strokes"
CURVE_STEP = 3.0


def _tangents(points):
    """The unit direction at each point: that of the circle through it and its neighbours."""
    chords = [b - a for a, b in zip(points, points[1:])]

    def between(before, after):
        direction = before / abs(before) * abs(after) + after / abs(after) * abs(before)
        return direction / abs(direction)

    def mirrored(tangent, chord):
        return (chord / abs(chord)) ** 2 / tangent

    inner = [between(a, b) for a, b in zip(chords, chords[1:])]
    if not inner:
        return [chords[0] / abs(chords[0])] * 2
    if points[0] == points[-1]:
        joint = between(chords[-1], chords[0])
        return [joint, *inner, joint]
    return [mirrored(inner[0], chords[0]), *inner, mirrored(inner[-1], chords[-1])]


def _curve(points):
    """Samples a smooth curve through `points` (complex numbers), leaving out the first."""
    tangents = _tangents(points)
    for a, b, leave, arrive in zip(points, points[1:], tangents, tangents[1:]):
        chord = b - a

        def handle(tangent):
            cosine = max((tangent / chord).real * abs(chord), 0)
            return tangent * 2 * abs(chord) / (3 * (1 + cosine))

        p, q = a + handle(leave), b - handle(arrive)
        steps = math.ceil(abs(chord) / CURVE_STEP)
        for t in (i / steps for i in range(1, steps + 1)):
            yield (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * p + 3 * (1 - t) * t**2 * q + t**3 * b


def _strokes(name, sources):
    strokes = []
    for command in re.findall(r"@\S+|[MLS][-\d, ]+", sources[name]):
        if command[0] == "@":
            shape, dx, dy = re.fullmatch(r"@(.+?)([+-]\d+)?([+-]\d+)?", command).groups("0")
            shift = complex(int(dx), int(dy))
            strokes += [[point + shift for point in stroke] for stroke in _strokes(shape, sources)]
            continue
        points = [complex(*map(int, pair.split(","))) for pair in command[1:].split()]
        if command[0] == "M":
            strokes.append(points)
        elif command[0] == "L":
            strokes[-1] += points
        else:
            strokes[-1] += _curve([strokes[-1][-1], *points])
    return strokes


def load():
    """Returns {file stem: {figure: [stroke, ...]}}, each stroke a list of complex points."""
    sources, names = {}, {}
    for file in sorted(FOLDER.glob("*.txt")):
        lines = [line for line in file.read_text("utf-8").splitlines() if line and line[0] != "#"]
        entries = dict(line.split(" = ") for line in lines)
        sources.update(entries)
        names[file.stem] = [name for name in entries if not re.fullmatch(r"[a-z][a-z-]+", name)]
    return {stem: {name: _strokes(name, sources) for name in figures} for stem, figures in names.items()}
