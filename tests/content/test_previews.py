"""Shoots previews with a stand-in for kuvo-drive, to pin down when they are shot again."""
import json
import os
import tempfile
import unittest
from pathlib import Path

from content import ContentError
from content.cache import Cache
from content.module import Module
from content.previews import Job, Session, Window
from content.project import Project

# Answers as kuvo-drive does, with one target to press and a second one from the third second on; a press is
# heard, and changes what the screen shows.
STAND_IN = """#!/usr/bin/python3
import json, sys
from PIL import Image
log = open(sys.argv[0] + ".log", "a")
log.write(" ".join(sys.argv[1:]) + "\\n")
taps, time, heard = 0, 0.0, []
for line in sys.stdin:
    log.write(line)
    verb, *words = line.split()
    answer = {}
    if verb == "look":
        card = {"name": "card 0", "rect": [100, 200, 40, 20]}
        menu = [
            {"name": name, "rect": [600, 300 + 40 * at, 20, 20]}
            for at, name in enumerate(("language mr", "language", "skip"))
        ]
        answer = {"targets": [card, *menu], "heard": heard}
        if time >= 3:
            answer["targets"].append({"name": "card 1", "rect": [300, 200, 40, 20]})
        if taps == 1 and heard:
            answer["problems"] = ["text 'card' overflows its box"]
        heard = []
    elif verb == "wait":
        time += float(words[0])
    elif verb == "tap":
        taps += 1
        heard.append({"clip": f"pairs.tap{taps}", "text": "", "at": time})
    elif verb == "shot":
        Image.new("RGB", (1280, 720), (40 * taps, 0, 0)).save(words[0])
    elif verb == "open" and words[0] == "broken":
        answer = {"error": "there is no tile broken"}
    print(json.dumps(answer), flush=True)
    if verb == "quit":
        break
"""
SCRIPT = ["wait 5", "shot", "tap card 0", "shot"]
SOURCES = {
    "src/engine/Engine.cpp": "// engine",
    "src/games/logic/pairs/Pairs.cpp": "// pairs",
    "src/games/math/train/Train.cpp": "// train",
    "content/games/logic/pairs/pictures/tile.svg": "<svg/>",
    "content/games/math/train/pictures/tile.svg": "<svg/>",
}


class PreviewsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write(SOURCES)
        self.drive = self.root / "kuvo-drive"
        self.drive.write_text(STAND_IN)
        self.drive.chmod(0o755)
        self.cache = Cache(self.root / "cache")

    def write(self, files):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)

    def ask(self, script=SCRIPT, languages=("en",)):
        """A build's question for the previews of both games: the names found, by tile."""
        project = Project(self.root, self.root / "built", ["English", "Hindi"], self.cache)
        found = {}
        for family, tile in ("logic/pairs", "pairs_egg"), ("math/train", "train_steam"):
            module = Module(project, self.root / "content/games" / family)
            for language in languages:
                edition = "English" if language == "en" else "Hindi"
                found[tile, language] = project.previews.find(module, {"id": tile}, script, edition, language)
        return project, found

    def shoot(self, **question):
        project, _ = self.ask(**question)
        missing = project.previews.missing(["English", "Hindi"])
        project.previews.shoot(self.drive, missing)
        return sorted(job.tile for job in missing)

    def runs(self):
        log = self.drive.with_suffix(".log")
        return log.read_text().count("--data") if log.exists() else 0

    def test_a_preview_is_shot_again_only_when_what_it_shows_may_have_changed(self):
        self.assertEqual(self.ask()[1], {("pairs_egg", "en"): [], ("train_steam", "en"): []})
        self.assertEqual(self.shoot(), ["pairs_egg", "train_steam"])
        project, found = self.ask()
        self.assertEqual(found["pairs_egg", "en"], [f"previews/English/en/pairs_egg-{n}" for n in (1, 2)])
        self.assertEqual(project.previews.missing(["English"]), [])

        self.write({"src/games/math/train/Train.cpp": "// a faster train"})
        self.assertEqual(self.shoot(), ["train_steam"], "a game's own code touches its family only")
        self.write({"content/games/logic/pairs/pictures/tile.svg": "<svg><g/></svg>"})
        self.assertEqual(self.shoot(), ["pairs_egg"])
        self.write({"src/engine/Engine.cpp": "// a new engine"})
        self.assertEqual(self.shoot(), ["pairs_egg", "train_steam"], "the engine draws every game")
        self.assertEqual(self.shoot(script=[*SCRIPT, "shot"]), ["pairs_egg", "train_steam"])
        self.assertEqual(self.shoot(languages=("en", "mr")), ["pairs_egg", "train_steam"], "each language apart")
        self.assertEqual(self.runs(), 10)
        self.assertEqual(self.shoot(languages=("en", "mr")), [])
        self.assertEqual(self.runs(), 10)

    def test_the_script_reaches_the_app_as_its_commands_and_a_language_is_chosen_first(self):
        self.shoot(languages=("mr",))
        commands = self.drive.with_suffix(".log").read_text()
        self.assertIn("--edition Hindi --size 1280x720 --seed 1", commands)
        menu = "look\nlook\ntap 610 390\nlook\nlook\ntap 610 350\nlook\nlook\ntap 610 310\nlook\nopen pairs_egg\n"
        self.assertIn(menu, commands, "each press of the menu waits for its target")
        self.assertIn("open pairs_egg\nwait 5\nshot ", commands)
        self.assertIn("look\ntap 120 210\nshot ", commands, "a target's middle")
        _, found = self.ask(languages=("mr",))
        shot = self.root / "built/pictures" / (found["pairs_egg", "mr"][0] + ".jpg")
        self.assertEqual(shot.read_bytes()[:2], b"\xff\xd8")

    def test_a_script_that_fails_or_shows_one_screen_names_its_tile_and_keeps_nothing(self):
        for script, problem in (
            (["shot", "wait 1", "shot"], "fewer than 2 different screens"),
            (["shot", "tap gone", "shot"], "shot 2: 'tap gone' found no target 'gone' among card 0, language mr, "),
            (["drag card 0 -> card 2"], "shot 1: 'drag card 0 -> card 2' found no target 'card 2' among card 0"),
            (["wait 2 for target card 1"], "shot 1: 'wait 2 for target card 1' still misses it after 2 s among card 0"),
            (["shot", "wait 9 for no target card 0"], "shot 2: 'wait 9 for no target card 0' still sees it after 9 s"),
            (["wait 1 for clip pairs.*"], "shot 1: 'wait 1 for clip pairs.*' still misses it after 1 s among nothing"),
            (["tap card 0", "wait 1 for clip pairs.tap1", "wait 1 for clip pairs.tap1"], "among pairs.tap1"),
            (["wait 1 for pairs"], "shot 1: 'wait 1 for pairs' waits for none of target, text, picture, clip"),
        ):
            with self.subTest(script=script):
                with self.assertRaises(ContentError) as raised:
                    self.shoot(script=script)
                self.assertIn("'pairs_egg' in English (en) at 1280x720: ", str(raised.exception))
                self.assertIn(problem, str(raised.exception))
                self.assertTrue(all(not found for found in self.ask(script=script)[1].values()))

        project = Project(self.root, self.root / "built", ["English"], self.cache)
        module = Module(project, self.root / "content/games/logic/pairs")
        project.previews.find(module, {"id": "broken"}, SCRIPT, "English", "en")
        with self.assertRaisesRegex(ContentError, "'broken' in English .*'open broken' failed: there is no tile"):
            project.previews.shoot(self.drive, project.previews.missing(["English"]))

    def test_a_wait_for_a_sight_and_a_press_run_the_game_until_it_is_there(self):
        # Card 1 comes in the third second; each press is heard at once.
        for script, polls, presses, seen in (
            (("wait 5 for target card 1", "shot", "tap card 1", "wait 1 for clip *", "shot"), 30, 1, "look\nshot"),
            (("tap card 1", "shot", "wait 2 for clip pairs.tap3 tapping card 0", "shot"), 36, 3, "look\ntap 320 210"),
        ):
            with self.subTest(script=script):
                log = self.drive.with_suffix(".log")
                log.unlink(missing_ok=True)
                job = Job("English", "en", "pairs_egg", script, self.root / "tiles.json", "key")
                self.assertEqual(len(Session(self.drive, self.root, job).play()), 2)
                commands = log.read_text()
                self.assertEqual(commands.count("wait 0.1\n"), polls, "polled until the sight came, and no further")
                self.assertEqual(commands.count("tap "), presses)
                self.assertIn(f"wait 0.1\n{seen}", commands, "what came was taken at once")

    def test_a_script_at_another_size_presses_the_same_points_of_the_world(self):
        for size, pixels in (
            ("1280x720", {(640, 360): (640, 360), (1092, 470): (1092, 470)}),
            ("1024x768", {(640, 360): (512, 384), (1092, 470): (877, 473), (0, 0): (-5, 93)}),
            ("2400x1080", {(640, 360): (1200, 540), (1092, 470): (1878, 705), (0, 0): (240, 0)}),
        ):
            with self.subTest(size=size):
                self.assertEqual({point: Window(size).point(*point) for point in pixels}, pixels)

        script = ("tap 1092 470", "down 0 0", "move 640 360 1", "drag card 0 -> 640 360", "look", "shot")
        job = Job("English", "en", "pairs_egg", script, self.root / "tiles.json", "key")
        session = Session(self.drive, self.root, job, "2400x1080")
        self.assertEqual(len(session.play()), 1)
        commands = self.drive.with_suffix(".log").read_text()
        self.assertIn("--size 2400x1080", commands)
        self.assertIn("tap 1878 705\ndown 240 0\nmove 1200 540 1\nlook\ndown 120 210\n", commands)
        self.assertIn("move 1200 540\nup\n", commands, "a drag ends on the point of the world")


if __name__ == "__main__":
    unittest.main()
