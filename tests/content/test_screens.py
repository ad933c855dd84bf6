"""The contact sheets' list of problems, with the stand-in for kuvo-drive of the previews' tests."""
import importlib.machinery
import importlib.util
import tempfile
import unittest
from pathlib import Path

from content.previews import Job

from test_previews import STAND_IN

ROOT = Path(__file__).resolve().parents[2]


def load_screens():
    loader = importlib.machinery.SourceFileLoader("screens", str(ROOT / "tools/screens"))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("screens", loader))
    loader.exec_module(module)
    return module


class ScreensTest(unittest.TestCase):
    def test_each_problem_names_its_shot_and_a_script_that_stops_keeps_the_shots_before(self):
        screens = load_screens()
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        drive = root / "kuvo-drive"
        drive.write_text(STAND_IN)
        drive.chmod(0o755)
        script = ("wait 5", "shot", "tap card 0", "wait 1", "shot", "wait 1", "tap gone")
        job = Job("English", "en", "pairs_egg", script, root / "tiles.json", "key")

        found = screens.shoot_one(drive, job, "1280x720", root / "out")
        kept = sorted(path.name for path in (root / "out/shots/1280x720/en").iterdir())
        self.assertEqual(kept, ["pairs_egg-1.jpg", "pairs_egg-2.jpg"])
        self.assertEqual(sorted(found), [1, 2, 3])
        self.assertIn("text 'card' overflows its box", found[2], "reported on the way to the second shot")
        self.assertTrue(found[3][0].startswith("stopped: 'tap gone' found no target 'gone' among card 0"))

        problems = {("pairs_egg", "en", "1280x720", shot): faults for shot, faults in found.items()}
        screens.write_problems(root / "problems.txt", problems)
        lines = (root / "problems.txt").read_text().splitlines()
        self.assertIn("pairs_egg en 1280x720 shot 2: text 'card' overflows its box", lines)
        self.assertEqual({line.split(":")[0] for line in lines}, {f"pairs_egg en 1280x720 shot {n}" for n in (1, 2, 3)})


if __name__ == "__main__":
    unittest.main()
