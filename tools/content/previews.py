"""Previews of each game for the information overlay, shot from the real app.

A tile's `shots` script plays its game headless through kuvo-drive and marks with `shot` the moments to
keep; each becomes one preview, scaled down. A preview is kept in the cache under a digest of all that can
change the picture: the edition, the language, the tile and its script, and every source of the engine,
the services, the driver, the content build, the shared content and the game's own family. So an unchanged
tree shoots nothing, and a change to one game shoots again only the games of its family.

The build itself only looks the previews up, and lists those it finds; the app shows the tile's picture
in place of the previews not shot yet. Shooting needs a built app and the built content of the editions to
shoot, so it is a separate pass (`build-content --previews PROGRAM`) that runs after both.
"""
import contextlib
import hashlib
import json
import os
import subprocess
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path
from typing import NamedTuple

from .cache import digest
from .errors import ContentError
from .languages import EDITIONS

WINDOW = "1280x720"
PREVIEW_SIZE = (640, 360)
JPEG_QUALITY = 85
SEED = 1
PATIENCE = 120  # Seconds of real time for one game's shots.
FEWEST_DIFFERENT = 2  # The fewest different screens that a script must shoot, for the carousel to turn.
# Whatever lies outside these folders may change any game's screens.
PER_FAMILY = ("src/games", "content/games")
SOURCES = ("src", "content", "tools/content", "tools/drive")
# Turns the menu to another language of the edition before the game opens.
CHOOSE_LANGUAGE = ("wait 3", "tap skip", "wait 2", "tap language", "tap language {}", "wait 2")


class Job(NamedTuple):
    edition: str
    language: str
    tile: str
    script: tuple
    source: Path  # the tiles.json to name in an error
    key: str


class Previews:
    """What the build asks for, what the cache holds of it, and the shooting of the rest."""

    def __init__(self, project):
        self.project = project
        self.jobs = {}  # key -> Job
        self.rows = []  # the pictures.tsv rows of the previews found
        self._sources = None

    def find(self, module, tile, script, edition, language):
        """The names of a tile's previews in one language, or none while they are not shot yet."""
        job = self._job(module, tile, script, edition, language)
        self.jobs[job.key] = job
        folder = self.project.cache.find("previews", [job.key])
        if folder is None:
            return []
        names = []
        for file in sorted(folder.glob("*.jpg"), key=lambda file: int(file.stem)):
            name = f"previews/{edition}/{language}/{tile['id']}-{file.stem}"
            self.project.output.link(f"pictures/{name}.jpg", file)
            self.rows.append((name, f"pictures/{name}.jpg", *PREVIEW_SIZE))
            names.append(name)
        return names

    def missing(self, editions):
        cache = self.project.cache
        return [job for job in self.jobs.values() if job.edition in editions and not cache.find("previews", [job.key])]

    def shoot(self, program, jobs):
        """Shoots the previews of these jobs into the cache, side by side."""
        if not jobs:
            return
        print(f"content: shooting the previews of {len(jobs)} tiles", flush=True)
        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            runs = [pool.submit(self._shoot, Path(program).resolve(), job) for job in jobs]
            problems = [str(run.exception()) for run in as_completed(runs) if run.exception()]
        if problems:
            raise ContentError("\n".join(sorted(problems)))

    def _shoot(self, program, job):
        def produce(folder):
            with tempfile.TemporaryDirectory(prefix="kuvo-previews-") as scratch:
                session = Session(program, Path(scratch), job)
                shots = session.play()
                if len({shot.read_bytes() for shot in shots}) < FEWEST_DIFFERENT:
                    missed = "; ".join(session.missed) or "none"
                    raise ContentError(
                        f"the script shoots fewer than {FEWEST_DIFFERENT} different screens (missed: {missed})"
                    )
                for number, shot in enumerate(shots, 1):
                    scale(shot, folder / f"{number}.jpg")

        try:
            self.project.cache.folder("previews", [job.key], produce)
        except (ContentError, OSError) as error:
            raise ContentError(f"{job.source}: '{job.tile}' in {job.edition} ({job.language}): {error}") from None

    def _job(self, module, tile, script, edition, language):
        steps = [] if language == EDITIONS[edition][0] else [step.format(language) for step in CHOOSE_LANGUAGE]
        steps += [f"open {tile['id']}", *script]
        family = module.path.relative_to(self.project.root / "content").parts[:3]
        key = digest(
            edition,
            language,
            json.dumps(tile, sort_keys=True),
            steps,
            WINDOW,
            PREVIEW_SIZE,
            JPEG_QUALITY,
            SEED,
            self._digest_sources(tuple(family[1:]) if family[0] == "games" else ()),
        )
        return Job(edition, language, tile["id"], tuple(steps), module.path / "tiles.json", key)

    def _digest_sources(self, family):
        """Of every source file outside the games, and of those of this family of games."""
        if self._sources is None:
            self._sources = dict(read_sources(self.project.root))
        own = {f"{folder}/{'/'.join(family)}/" for folder in PER_FAMILY} if family else set()
        chosen = [
            (name, value)
            for name, value in self._sources.items()
            if not name.startswith(tuple(f"{folder}/" for folder in PER_FAMILY)) or name.startswith(tuple(own))
        ]
        return digest(*chosen)


def read_sources(root):
    for folder in SOURCES:
        for path in sorted((root / folder).rglob("*")):
            relative = path.relative_to(root)
            if path.is_file() and not any(part.startswith((".", "__")) for part in relative.parts):
                yield str(relative), hashlib.sha256(path.read_bytes()).hexdigest()


class Session:
    """One run of the app for one job's script.

    Each step is a command of kuvo-drive, with these additions: `tap NAME` presses the middle of the target of
    that name, or `tap #N` of the Nth that `look` lists, from 0; `drag NAME -> NAME` draws a finger from one
    target to another (either may be a pixel, `X Y`); and `shot` keeps the screen. A press on a target that
    is not there passes, as targets come and go between rounds; the shots show whether the script works.
    Pixels in a script are those of a 1280x720 window; in a window of another size they name the same point of
    the world.
    """

    def __init__(self, program, scratch, job, window=WINDOW):
        self.scratch = scratch
        self.job = job
        self.window = Window(window)
        self.shots = []
        self.missed = []  # the presses that found no target
        self.problems = []  # what `look` reported, in order
        self.sights = []  # the answers to the script's own `look`s
        command = [program, "--data", scratch / "data", "--edition", job.edition, "--size", window, "--seed", SEED]
        self.app = subprocess.Popen(
            list(map(str, command)),
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
            env=os.environ | {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"},
        )
        self.watchdog = threading.Timer(PATIENCE, self.app.kill)

    def play(self):
        self.watchdog.start()
        try:
            for step in self.job.script:
                self._take(step)
            self._send("quit")
            if self.app.wait() != 0:
                raise ContentError(f"the app ended with status {self.app.returncode}")
            return self.shots
        finally:
            self.watchdog.cancel()
            self.app.kill()
            self.app.wait()
            with contextlib.suppress(OSError):
                self.app.stdin.close()
            self.app.stdout.close()

    def _take(self, step):
        verb, _, rest = step.partition(" ")
        if verb == "shot":
            self.shots.append(self.scratch / f"{len(self.shots) + 1}.png")
            self._send(f"shot {self.shots[-1]}")
        elif verb == "tap":
            if middle := self._middle(rest):
                self._send("tap {} {}".format(*middle))
        elif verb in ("down", "move") and _is_pixel(" ".join(rest.split()[:2])):
            x, y, *finger = rest.split()
            self._send(" ".join((verb, *map(str, self.window.point(int(x), int(y))), *finger)))
        elif verb == "drag":
            start, end = (self._middle(name.strip()) for name in rest.split("->"))
            if not (start and end):
                return
            self._send("down {} {}".format(*start))
            for share in (0.25, 0.5, 0.75, 1):
                self._send("move {:.0f} {:.0f}".format(*(a + (b - a) * share for a, b in zip(start, end))))
            self._send("up")
        elif verb == "look":
            self.sights.append(self._send(step))
        else:
            self._send(step)

    def _middle(self, name):
        if _is_pixel(name):
            return self.window.point(*map(int, name.split()))
        targets = self._send("look")["targets"]
        index = int(name[1:]) if name[:1] == "#" and name[1:].isdigit() else None
        for number, target in enumerate(targets):
            if target["name"] == name or number == index:
                x, y, width, height = target["rect"]
                return round(x + width / 2), round(y + height / 2)
        self.missed.append(f"'{name}' among {', '.join(t['name'] for t in targets)}")
        return None

    def _send(self, command):
        try:
            self.app.stdin.write(command + "\n")
            self.app.stdin.flush()
            line = self.app.stdout.readline()
        except OSError:
            line = ""
        if not line:
            raise ContentError(f"the app stopped at '{command}'")
        answer = json.loads(line)
        self.problems += answer.get("problems", [])
        if "error" in answer:
            raise ContentError(f"'{command}': {answer['error']}")
        return answer


class Window:
    """Where a point of a 1280x720 window lies in a window of another size, as the scene's camera frames it."""

    def __init__(self, size):
        self.size = tuple(map(int, size.split("x")))
        self.own_size = tuple(map(int, WINDOW.split("x")))

    def point(self, x, y):
        scale = pixels_per_unit(*self.size) / pixels_per_unit(*self.own_size)
        return tuple(
            round(side / 2 + (at - own / 2) * scale) for side, at, own in zip(self.size, (x, y), self.own_size)
        )


def pixels_per_unit(width, height):
    """The camera's scale (engine/scene/Camera.cpp): 100 units above the middle at 16:9 or wider, up to 132 at 4:3,
    and never less than 352 units across."""
    aspect = width / height
    narrowness = min(max((aspect - 16 / 9) / (4 / 3 - 16 / 9), 0), 1)
    half_height = max(round(100 + (132 - 100) * narrowness), 176 / aspect)
    return height / (2 * half_height)


def _is_pixel(text):
    return all(word.lstrip("-").isdigit() for word in text.split()) and len(text.split()) == 2


def scale(shot, target):
    from PIL import Image

    with Image.open(shot) as picture:
        small = picture.convert("RGB").resize(PREVIEW_SIZE, Image.LANCZOS)
    small.save(target, quality=JPEG_QUALITY, optimize=True)
