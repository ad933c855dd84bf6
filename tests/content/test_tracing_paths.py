"""Holds the traced small letters to their font's glyphs: a path that strays from the middle of a letter's line
teaches a child the wrong shape."""
import math
import os
import runpy
import sys
import unittest
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content/games/language/tracing"
sys.path.insert(0, str(FOLDER))
import glyphs  # noqa: E402

END_SLACK = 8  # a stroke may begin and end this far, in units, beyond its line's ink
OFF_MIDDLE = 3.5  # the farthest, in units, that a path may run from the middle of the line it traces
CROSSING = 10  # where another stroke passes this near, in units, the glyph's middle follows only one of them
STEP = 1.0


def samples(stroke, slack=END_SLACK):
    """Points along the stroke a unit apart, but for those within `slack` of either end."""
    if len(stroke) == 1:
        yield stroke[0]
        return
    length = sum(abs(b - a) for a, b in zip(stroke, stroke[1:]))
    along = 0.0
    for a, b in zip(stroke, stroke[1:]):
        steps = max(1, math.ceil(abs(b - a) / STEP))
        for i in range(steps):
            here = along + abs(b - a) * i / steps
            if slack <= here <= length - slack:
                yield a + (b - a) * i / steps
        along += abs(b - a)


def strays(script, name, figure):
    """Where the figure leaves its glyph's ink, or runs farther than OFF_MIDDLE from the middle of its line."""
    ink = glyphs.ink_of(script, name)
    middle = glyphs.middle_of(ink)
    found = []
    for number, stroke in enumerate(figure, 1):
        others = [point for other in figure if other is not stroke for point in samples(other, 0)]
        worst = None
        for point in samples(stroke):
            if not glyphs.is_ink(ink, point):
                worst = (math.inf, point)
                break
            if len(stroke) > 1 and all(abs(point - other) > CROSSING for other in others):
                away = min(abs(point - m) for m in middle)
                if away > OFF_MIDDLE and (worst is None or away > worst[0]):
                    worst = (away, point)
        if worst:
            where = f"{worst[1].real:.0f},{worst[1].imag:.0f}"
            found.append(f"{script} {name} stroke {number} at {where}: " + ("off the ink" if worst[0] == math.inf else f"{worst[0]:.1f} from the middle"))
    return found


class TracingPathsTest(unittest.TestCase):
    def test_every_small_letter_follows_the_middle_of_its_glyph(self):
        figures = runpy.run_path(str(FOLDER / "strokes.py"))["load"]()
        jobs = [
            (script, name, figure)
            for script, named in figures.items()
            if script.endswith("-small")
            for name, figure in named.items()
        ]
        self.assertGreater(len(jobs), 80)
        with ProcessPoolExecutor(min(8, os.cpu_count() or 1)) as pool:
            found = [line for lines in pool.map(strays, *zip(*jobs), chunksize=8) for line in lines]
        self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
