"""Plays a few tiles' preview scripts through the real kuvo-drive in three scripts of writing: every step must find
what it waits for or presses, and each shot must come after as much of the game's speech in every language."""
import json
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from content.languages import EDITIONS
from content.previews import CHOOSE_LANGUAGE, Job, Session

ROOT = Path(__file__).resolve().parents[2]
DRIVES = ("build/sanitized/kuvo-drive", "build/dev/kuvo-drive")
# Tiles whose scripts wait on speech, on a gate, on pictures popping in and on presses that must be taken.
TILES = {
    "storydice": "creative/storydice",
    "emotions": "world/emotions",
    "flowers_find": "world/flowers",
    "flowers_listen": "world/flowers",
    "thermometer": "math/thermometer",
}
LANGUAGES = ("en", "hi", "uk")


class Counting(Session):
    """Counts, at each shot, the game's own clips heard since the game opened: its speech, not taps or music."""

    def __init__(self, *arguments):
        super().__init__(*arguments)
        self.spoken = []

    def _take(self, step):
        super()._take(step)
        if step.startswith("open "):
            self._look()
            self.opened = len(self.heard)
        elif step == "shot":
            self._look()
            clips = [clip["clip"] for clip in self.heard[self.opened :]]
            self.spoken.append(sum(not clip.startswith(("ui/", "music/")) for clip in clips))


def script_of(tile, family):
    shared = json.loads((ROOT / "content/games" / family / "tiles.json").read_text())
    own = next(own for own in shared.pop("tiles") if own["id"] == tile)
    return (shared | own)["shots"]


class ScriptsTest(unittest.TestCase):
    def test_every_step_finds_what_it_waits_for_in_every_script_of_writing(self):
        drive = next((ROOT / name for name in DRIVES if (ROOT / name).exists()), None)
        if drive is None:
            self.skipTest("no kuvo-drive built")
        jobs = []
        for tile, family in TILES.items():
            for language in LANGUAGES:
                edition = next(name for name, codes in EDITIONS.items() if language in codes)
                steps = [] if language == EDITIONS[edition][0] else [step.format(language) for step in CHOOSE_LANGUAGE]
                steps += [f"open {tile}", *script_of(tile, family)]
                jobs.append(Job(edition, language, tile, tuple(steps), None, ""))

        def play(job):
            with tempfile.TemporaryDirectory(prefix="kuvo-scripts-") as scratch:
                session = Counting(drive, Path(scratch), job)
                shots = session.play()
                return job, len({shot.read_bytes() for shot in shots}), session.spoken

        spoken = {}
        with ThreadPoolExecutor(len(jobs)) as pool:
            for job, different, heard in pool.map(play, jobs):
                self.assertGreaterEqual(different, 2, job)
                spoken.setdefault(job.tile, {})[job.language] = heard
        for tile, by_language in spoken.items():
            with self.subTest(tile=tile):
                self.assertEqual(len(set(map(tuple, by_language.values()))), 1, by_language)


if __name__ == "__main__":
    unittest.main()
