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
import fnmatch
import hashlib
import json
import os
import re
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
POLL = 0.1  # Seconds of game time between two looks of a wait for a sight.
PRESS_PATIENCE = 5  # Seconds of game time that a press waits for its target to come.
PRESSES_APART = 5  # Polls between two presses of a wait that presses.
FEWEST_DIFFERENT = 2  # The fewest different screens that a script must shoot, for the carousel to turn.
# Whatever lies outside these folders may change any game's screens.
PER_FAMILY = ("src/games", "content/games")
SOURCES = ("src", "content", "tools/content", "tools/drive")
# Turns the menu to another language of the edition before the game opens.
CHOOSE_LANGUAGE = (
    "wait 10 for target skip",
    "tap skip",
    "wait 10 for target language",
    "tap language",
    "wait 5 for target language {}",
    "tap language {}",
    "wait 10 for target language",
)
# The grown-ups' gate: the sum it asks, and the names of its keys but for their digit.
SUM = re.compile(r"(\d+) \+ (\d+) =")
KEYPAD = "Gate"
# What a wait can look for: the list of `look` that shows it, and the field that names it there.
SIGHTS = {"target": "targets", "text": "texts", "picture": "pictures", "clip": "heard"}
SHOWN_AS = {"target": "name", "text": "text", "picture": "name", "clip": "clip"}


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
                    raise ContentError(f"the script shoots fewer than {FEWEST_DIFFERENT} different screens")
                for number, shot in enumerate(shots, 1):
                    scale(shot, folder / f"{number}.jpg")

        try:
            self.project.cache.folder("previews", [job.key], produce)
        except (ContentError, OSError) as error:
            where = f"'{job.tile}' in {job.edition} ({job.language}) at {WINDOW}"
            raise ContentError(f"{job.source}: {where}: {error}") from None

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


class ScriptError(ContentError):
    """A step of a script that could not be played, and the number of the shot that it led to."""

    def __init__(self, shot, step, reason):
        self.shot, self.reason = shot, f"'{step}' {reason}"
        super().__init__(f"shot {shot}: {self.reason}")


class Session:
    """One run of the app for one job's script.

    Each step is a command of kuvo-drive, with these additions: `tap NAME` presses the middle of the target of
    that name, or `tap #N` of the Nth that `look` lists, from 0; `drag NAME -> NAME` draws a finger from one
    target to another (either may be a pixel, `X Y`); `shot` keeps the screen; `solve` presses on the keypad of
    the grown-ups' gate the answer to the sum that it asks; and `wait SECONDS for SIGHT` runs the game until
    `look` shows the sight, and at most that long. A sight is `target NAME` (one that a press would reach),
    `text TEXT`, `picture NAME` or `clip NAME` (heard after the clip that the last such wait found), each name a
    pattern as of fnmatch; `no target NAME` and the like wait for one to be gone; and `... tapping NAME` presses
    that target every half second meanwhile, as a child presses what does not answer yet.

    So a script waits for what the screen shows, not for how long the speech of one language lasts, and lands on
    the same moment in every language. A press waits up to PRESS_PATIENCE for its target to come; one that does
    not come, or a sight that does not come in time, stops the script with an error that names the shot it led
    to. Pixels in a script are those of a 1280x720 window; in a window of another size they name the same point
    of the world.
    """

    def __init__(self, program, scratch, job, window=WINDOW):
        self.scratch = scratch
        self.job = job
        self.window = Window(window)
        self.shots = []
        self.problems = []  # (shot, problem): what `look` reported, in order, by the shot that it led to
        self.sights = []  # (shot, answer): the answers to the script's own `look`s
        self.heard = []  # every clip heard, in order
        self.clips_found = 0  # how many of them the waits for a clip have passed
        self.moved = True  # whether anything but a look has happened since the last shot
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

    @property
    def shot(self):
        """The number of the shot that the screen leads to: the last one kept while only looks came since, else
        the next."""
        return len(self.shots) + (self.moved or not self.shots)

    def play(self):
        self.watchdog.start()
        try:
            for step in self.job.script:
                self.moved = self.moved or step != "look"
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
            path = self.scratch / f"{len(self.shots) + 1}.png"
            self._send(f"shot {path}")
            self.shots.append(path)
            self.moved = False
        elif verb == "tap":
            self._send("tap {} {}".format(*self._middle(step, rest)))
        elif verb in ("down", "move") and _is_pixel(" ".join(rest.split()[:2])):
            x, y, *finger = rest.split()
            self._send(" ".join((verb, *map(str, self.window.point(int(x), int(y))), *finger)))
        elif verb == "drag":
            start, end = (self._middle(step, name.strip()) for name in rest.split("->"))
            self._send("down {} {}".format(*start))
            for share in (0.25, 0.5, 0.75, 1):
                self._send("move {:.0f} {:.0f}".format(*(a + (b - a) * share for a, b in zip(start, end))))
            self._send("up")
        elif verb == "look":
            self.sights.append((self.shot, self._look()))
        elif verb == "solve":
            for digit in self._sum(step):
                self._send("tap {} {}".format(*self._middle(step, f"{KEYPAD}{digit}")))
        elif verb == "wait" and " for " in rest:
            self._wait_for(step, *rest.split(" for ", 1))
        else:
            self._send(step)

    def _middle(self, step, name):
        """The middle of the target of that name, once `look` shows it, as a child waits for what to press."""
        if _is_pixel(name):
            return self.window.point(*map(int, name.split()))
        index = int(name[1:]) if name[:1] == "#" and name[1:].isdigit() else None

        def middle(answer):
            for number, target in enumerate(answer["targets"]):
                if target["name"] == name or number == index:
                    x, y, width, height = target["rect"]
                    return round(x + width / 2), round(y + height / 2)
            return None

        return self._until(
            step, PRESS_PATIENCE, middle, lambda answer: f"found no target '{name}' among {_names(answer['targets'])}"
        )

    def _sum(self, step):
        texts = [text["text"] for text in self._look()["texts"]]
        for text in texts:
            if asked := SUM.fullmatch(text.strip()):
                return str(int(asked[1]) + int(asked[2]))
        raise ScriptError(self.shot, step, f"found no sum among {', '.join(texts) or 'nothing'}")

    def _wait_for(self, step, seconds, sight):
        """Runs the game until the sight is there (or gone), pressing a target meanwhile if the step names one."""
        sight, _, pressed = sight.partition(" tapping ")
        gone = sight.startswith("no ")
        kind, _, pattern = sight.removeprefix("no ").partition(" ")
        if kind not in SIGHTS or not pattern:
            raise ScriptError(self.shot, step, f"waits for none of {', '.join(SIGHTS)}")

        def missing(answer):
            shown = _names(self.heard, "clip") if kind == "clip" else _names(answer[SIGHTS[kind]], SHOWN_AS[kind])
            return f"still {'sees' if gone else 'misses'} it after {float(seconds):g} s among {shown}"

        def seen(answer):
            return self._sees(kind, pattern, answer) != gone or None

        self._until(step, float(seconds), seen, missing, pressed)

    def _until(self, step, seconds, find, missing, pressed=None):
        """What `find` makes of a look, once it makes something of one, looking a poll of game time apart for at
        most that many seconds; and presses the target named `pressed`, if any, every few polls meanwhile."""
        waited = 0.0
        while True:
            answer = self._look()
            if (found := find(answer)) is not None:
                return found
            if waited >= seconds:
                raise ScriptError(self.shot, step, missing(answer))
            if pressed and round(waited / POLL) % PRESSES_APART == 0:
                self._send("tap {} {}".format(*self._middle(step, pressed)))
            self._send(f"wait {POLL}")
            waited += POLL

    def _sees(self, kind, pattern, answer):
        if kind != "clip":
            return any(fnmatch.fnmatchcase(seen[SHOWN_AS[kind]], pattern) for seen in answer[SIGHTS[kind]])
        for number, clip in enumerate(self.heard[self.clips_found :], self.clips_found + 1):
            if fnmatch.fnmatchcase(clip["clip"], pattern):
                self.clips_found = number
                return True
        return False

    def _look(self):
        answer = self._send("look")
        self.heard += answer.get("heard", [])
        return answer

    def _send(self, command):
        try:
            self.app.stdin.write(command + "\n")
            self.app.stdin.flush()
            line = self.app.stdout.readline()
        except OSError:
            line = ""
        if not line:
            raise ScriptError(self.shot, command, "stopped the app")
        answer = json.loads(line)
        self.problems += [(self.shot, problem) for problem in answer.get("problems", [])]
        if "error" in answer:
            raise ScriptError(self.shot, command, f"failed: {answer['error']}")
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


def _names(seen, field="name"):
    return ", ".join(item[field] for item in seen) or "nothing"


def _is_pixel(text):
    return all(word.lstrip("-").isdigit() for word in text.split()) and len(text.split()) == 2


def scale(shot, target):
    from PIL import Image

    with Image.open(shot) as picture:
        small = picture.convert("RGB").resize(PREVIEW_SIZE, Image.LANCZOS)
    small.save(target, quality=JPEG_QUALITY, optimize=True)
