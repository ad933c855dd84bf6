"""Keyframe animation over our pictures, rendered to MP4. Stage pixels are 1280x720, y down."""
import bisect
import math
import subprocess

from . import svg
from .errors import ContentError

WIDTH, HEIGHT = 1280, 720
FRAME_RATE = 24
FADE_SECONDS = 1


def ease(t):
    return t * t * (3 - 2 * t)


class Actor:
    """Something on the stage. `draw(time)` gives its SVG, centred on the origin."""

    def __init__(self, draw, **state):
        self.draw = draw
        state = {"x": WIDTH / 2, "y": HEIGHT / 2, "scale": 1, "flip": 1, "angle": 0, "opacity": 1} | state
        self._keys = {name: [(0, value)] for name, value in state.items()}
        self._motions = []

    def to(self, start, seconds, **targets):
        """Eases properties to new values. Give a property's changes in the order of their times."""
        for name, value in targets.items():
            keys = self._keys[name]
            keys += [(start, keys[-1][1]), (start + seconds, value)]
        return self

    def sway(self, name, start, end, amount, period):
        self._motions.append((name, start, end, lambda t: amount * math.sin(2 * math.pi * t / period)))
        return self

    def hop(self, start, end, height=40, period=0.5):
        self._motions.append(("y", start, end, lambda t: -height * abs(math.sin(math.pi * t / period))))
        return self

    def value(self, name, time):
        keys = self._keys[name]
        after = bisect.bisect_right(keys, time, key=lambda key: key[0])
        start, value = keys[after - 1]
        if after < len(keys):
            end, target = keys[after]
            value += (target - value) * ease((time - start) / (end - start))
        return value + sum(
            move(time - a) for moved, a, b, move in self._motions if moved == name and a <= time < b
        )

    def svg(self, time):
        x, y, scale, flip, angle, opacity = (self.value(name, time) for name in self._keys)
        if opacity <= 0 or scale * flip == 0 or not -WIDTH / 2 < x < WIDTH * 1.5:
            return ""
        place = f"translate({x:.1f} {y:.1f}) rotate({angle:.1f}) scale({scale * flip:.3f} {scale:.3f})"
        return f'<g transform="{place}" opacity="{opacity:.2f}">{self.draw(time)}</g>'


class Film:
    """Actors from back to front."""

    def __init__(self, project, seconds):
        self.project = project
        self.seconds = seconds
        self.actors = []

    def add(self, draw, **state):
        self.actors.append(Actor(draw, **state))
        return self.actors[-1]

    def shape(self, markup, **state):
        return self.add(lambda _: markup, **state)

    def picture(self, name, size, **state):
        """The picture fitted into a square of `size`."""
        # The leading blanks give each actor's ids a prefix of their own.
        image = " " * len(self.actors)
        image += (
            f'<image href="picture:{name}" x="{-size / 2}" y="{-size / 2}" width="{size}" height="{size}"/>'
        )
        return self.shape(svg.inline(image, self.project.picture_svg).lstrip(), **state)

    def frame(self, time):
        body = "".join(actor.svg(time) for actor in self.actors)
        size = f'width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}"'
        return f'<svg xmlns="http://www.w3.org/2000/svg" {svg.XLINK} {size}>{body}</svg>\n'

    def render(self, music, target):
        """Writes H.264 and AAC; the music is cut or padded to the film's length."""
        frames = target.with_suffix("")
        frames.mkdir()
        for index in range(round(self.seconds * FRAME_RATE)):
            (frames / f"{index}.svg").write_text(self.frame(index / FRAME_RATE), encoding="utf-8")
        command = [
            "ffmpeg",
            "-nostdin",
            "-v",
            "error",
            "-framerate",
            FRAME_RATE,
            "-i",
            frames / "%d.svg",
            "-i",
            music,
        ]
        command += [
            "-t",
            self.seconds,
            "-af",
            f"apad,afade=t=out:st={self.seconds - FADE_SECONDS}:d={FADE_SECONDS}",
        ]
        command += [
            "-c:v",
            "libx264",
            "-preset",
            "veryfast",
            "-crf",
            24,
            "-threads",
            1,
            "-pix_fmt",
            "yuv420p",
        ]
        command += ["-c:a", "aac", "-b:a", "96k", "-movflags", "+faststart", target]
        result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise ContentError(f"rendering {target.name}: {result.stderr.strip()}")
        for file in frames.iterdir():
            file.unlink()
        frames.rmdir()
