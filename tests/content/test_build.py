"""Runs the content build over small source trees."""
import json
import tempfile
import unittest
from pathlib import Path

import numpy
import soundfile

from content import ContentError, ukrainian, voices
from content.cache import Cache
from content.project import Project
from content.stamp import Stamp

TWO_LANGUAGES = {
    "content/farm/module.json": '{"languages": ["en", "et"]}',
    "content/farm/speech/en.txt": "hello=Hello!\nbye=Bye",
    "content/farm/speech/et.txt": "@include en\nhello=Tere! | tere tere tere tere",
}
PICTURE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30">{}</svg>'


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.built = self.root / "built"

    def build(self, files, edition="English"):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        project = Project(self.root, self.built, [edition], Cache())
        project.build()
        return project

    def table(self, name):
        rows = (line.split("\t") for line in (self.built / name).read_text().splitlines())
        return {row[0]: row[1:] for row in rows}

    def test_speech_is_audible_trimmed_and_listed_with_its_length_and_shown_text(self):
        for edition, language, shown in ("English", "en", "Hello!"), ("Estonian", "et", "Tere!"):
            self.build(TWO_LANGUAGES, edition)
            file, seconds, text = self.table(f"speech/{language}.tsv")["hello"]
            samples, rate = soundfile.read(self.built / file)
            self.assertEqual(text, shown)
            self.assertAlmostEqual(float(seconds), len(samples) / rate, places=2)
            self.assertGreater(samples.std(), 0.05)
            self.assertGreater(abs(samples[: rate // 10]).max(), 0.005)
        self.assertGreater(float(seconds), 1, "the pronunciation is spoken, not the text")

    def test_a_rebuild_touches_only_what_changed_and_keeps_other_editions(self):
        self.build(TWO_LANGUAGES, "Estonian")
        self.build({})
        self.assertEqual(self.build({}).output.changed, 0)
        self.build({"content/farm/speech/en.txt": "hello=Hello!"})
        self.assertFalse((self.built / "speech/en/bye.ogg").exists())
        self.assertTrue((self.built / "speech/et/bye.ogg").exists())

    def test_a_recording_replaces_the_synthesised_line(self):
        recording = self.root / "content/farm/recordings/en/bye.wav"
        recording.parent.mkdir(parents=True)
        soundfile.write(recording, 0.5 * numpy.sin(numpy.arange(48000) / 5), 16000)
        self.build(TWO_LANGUAGES)
        self.assertEqual(self.table("speech/en.tsv")["bye"][1], "3.0")

    def test_a_loop_lasts_exactly_its_beats(self):
        self.build(
            {"content/farm/sounds/song.tune": "tempo 120\nloop\ntrack harp\n(C4:1/2 F#4 | C4+E4:1)x2 # end"}
        )
        self.assertEqual(self.table("sounds.tsv")["farm/song"][1], "2.0")

    def test_embedded_pictures_are_inlined(self):
        self.build({
            "content/farm/pictures/cow.svg": PICTURE.format('<image href="emoji:cow" width="9" height="9"/>'),
            "content/farm/pictures/barn.svg": PICTURE.format('<image href="picture:farm/cow" x="3"/>'),
        })  # fmt: skip
        file, *size = self.table("pictures.tsv")["farm/barn"]
        self.assertEqual(size, ["40", "30"])
        self.assertNotIn("<image", (self.built / file).read_text())
        self.assertIn("<path", (self.built / file).read_text())

    def test_only_whole_names_in_code_are_checked(self):
        code = 'Picture("emoji/cow#tail"); Speech("word." + id); // Sound("no/such")'
        self.build({**TWO_LANGUAGES, "src/Farm.cpp": code})

    def test_texts_may_come_in_a_menu_language_that_the_module_is_not_played_in(self):
        texts = {"content/farm/texts/en.txt": "farm.title=Farm", "content/farm/texts/et.txt": "farm.title=Talu"}
        project = self.build({**TWO_LANGUAGES, **texts, "content/farm/texts/hi.txt": "farm.title=खेत"})
        self.assertEqual(project.texts["hi"]["farm.title"].text, "खेत")
        self.assertIn("farm.title=खेत", (self.built / "I18n/hi.txt").read_text())
        self.assertNotIn("farm.title", project.texts["pl"])
        with self.assertRaisesRegex(ContentError, "texts/hi.txt: no line for 'farm.title'"):
            self.build({"content/farm/texts/hi.txt": "farm.name=खेत"})

    def test_faults_name_their_file_and_key(self):
        faults = [
            ("content/farm/speech/et.txt", "hello=Tere", "et.txt: no line for 'bye'"),
            (
                "content/farm/speech/et.txt",
                "hello=Tere {0}\nbye=Aega",
                "et.txt: 'hello' has other placeholders",
            ),
            ("content/farm/speech/en.txt", "hello=a\nhello=b", "en.txt:2: 'hello' is given twice"),
            ("content/farm/texts/en.txt", "title=Farm", "texts/et.txt: missing"),
            ("content/farm/sounds/moo.tune", "track harp\nH4", "moo.tune: 'H4' is not a note"),
            (
                "content/farm/pictures/a.svg",
                PICTURE.format('<image href="emoji:nope"/>'),
                "a.svg: .*emoji/nope",
            ),
            ("content/farm/pictures/a.svg", PICTURE.format("<g>"), "a.svg: mismatched tag"),
            ("src/Farm.cpp", '\nauto clip = Speech("moo");', r'Farm.cpp:2: no content for Speech\("moo"\)'),
        ]
        for file, text, message in faults:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                self.setUp()
                self.build({**TWO_LANGUAGES, file: text})

    def test_colouring_pictures_get_markers_and_must_be_sound(self):
        plugin = (Path(__file__).parents[2] / "content/games/creative/coloring/build.py").read_text()
        page = (
            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 600" stroke="#000" stroke-width="6">'
            '<path fill="#f00" d="M0 0h900v600H0z"/><circle fill="#0f0" cx="200" cy="200" r="60"/>{}</svg>'
        )

        def build_with(shape):
            files = {
                "content/coloring/build.py": plugin,
                "content/coloring/pictures/pages/a.svg": page.format(shape),
            }
            self.build(files)
            return json.loads((self.built / "data/coloring/catalogue.json").read_text())[0]["imagePieces"]

        pieces = build_with('<circle fill="#00f" cx="650" cy="400" r="40"/>')
        self.assertEqual([piece["color"]["b"] for piece in pieces], [0, 0, 255])
        self.assertAlmostEqual(pieces[2]["position"]["x"], 3, delta=0.05)
        self.assertAlmostEqual(pieces[2]["position"]["y"], -1.5, delta=0.05)
        with self.assertRaisesRegex(ContentError, "a.svg: .* leaking outline"):
            build_with('<path fill="#00f" d="M500 300h200v200H500V310"/>')
        with self.assertRaisesRegex(ContentError, "a.svg: .* too small for a finger"):
            build_with('<circle fill="#00f" cx="650" cy="400" r="20"/>')

    def test_ukrainian_follows_stress_marks_and_softens(self):
        self.assertEqual(
            ukrainian.to_phonemes("Молоко́, кінь! 5 м'ячів"), "[[mOlOk'O]], [[k'in;]]! 5 [[mj'atSiv]]"
        )

    def test_a_line_sounds_the_same_whatever_was_spoken_before_it(self):
        line = "Pokaż mi dwadzieścia stopni."
        alone, _ = next(voices.speak("pl", [line]))
        list(voices.speak("et", ["Tere tulemast!"]))
        *_, (after, _) = voices.speak("pl", ["Coś innego, o kotach i psach.", line])
        numpy.testing.assert_array_equal(alone, after)


class StampTest(unittest.TestCase):
    def test_a_build_is_current_for_what_it_made_until_a_source_changes(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        source = root / "content/farm/speech/en.txt"
        source.parent.mkdir(parents=True)
        source.write_text("hello=Hello!")
        stamp = lambda: Stamp(root / "built", root)  # noqa: E731
        stamp().record(["English"], has_previews=False)
        self.assertTrue(stamp().is_current(["English"]))
        self.assertFalse(stamp().is_current(["English"], with_previews=True))
        self.assertFalse(stamp().is_current(["English", "Estonian"]))
        source.write_text("hello=Hi!")
        self.assertFalse(stamp().is_current(["English"]))
        stamp().record(["English"], has_previews=True)
        self.assertTrue(stamp().is_current(["English"], with_previews=True))
        stamp().forget(["English"])
        self.assertFalse(stamp().is_current(["English"]), "a build under way")
