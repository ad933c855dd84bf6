"""The whole build: gathers every module's assets, checks them, and writes the built folder."""
from pathlib import Path

from . import clips, packages, packs, previews, references, svg
from .errors import ContentError, raise_if_any
from .languages import LANGUAGES, languages_of
from .lines import LineTable
from .module import Module, find_module_folders
from .output import Output

EMOJI_SIZE = 128
SYSTEM_FILES = "system-files.tsv"


class Project:
    def __init__(self, root, output_folder, editions, cache):
        self.root = root
        self.editions = editions
        self.languages = languages_of(editions)
        self.cache = cache
        self.output = Output(output_folder)
        self.emoji = packages.IconSet(cache, "noto")
        self.modules = {}
        self.pictures = {}  # name -> (SVG text, source file)
        self.sounds = {}  # name -> recipe
        self.speech = LineTable()
        self.texts = LineTable()
        self.recordings = {}  # (language, key) -> file
        self.packed_files = []  # (name, file, labels)
        self.speech_clips = {}  # language -> key -> (file in the cache, seconds); filled before `finish`
        self.previews = previews.Previews(self)
        self._picture_rows = []

    def build(self):
        self._read_modules()
        self._run_hooks("build")
        self._check_names()
        self._write_pictures()
        self._write_clips()
        self._write_texts()
        self._write_fonts_and_credits()
        self._run_hooks("finish")
        self._write_table("pictures.tsv", self._picture_rows + self.previews.rows)
        packs.write(self)
        self.output.close([*self.editions, *self.languages])

    def has_picture(self, name):
        name = name.partition("#")[0]
        return (
            name in self.pictures or name.startswith("emoji/") and name[len("emoji/") :] in self.emoji.files
        )

    def picture_svg(self, name, embedding=()):
        """A picture's SVG text with all that it embeds inlined."""
        if name in embedding or not self.has_picture(name):
            raise ContentError(f"cannot embed the picture '{name}'")
        if name not in self.pictures:
            return self.emoji.svg(name.removeprefix("emoji/"))
        return svg.inline(self.pictures[name][0], lambda inner: self.picture_svg(inner, (*embedding, name)))

    def _read_modules(self):
        for path in find_module_folders(self.root / "content"):
            if path.name in self.modules:
                raise ContentError(f"{path}: {self.modules[path.name].path} has the same name")
            self.modules[path.name] = Module(self, path)
            self.modules[path.name].read_sources()

    def _run_hooks(self, name):
        for module in self.modules.values():
            module.run_hook(name)

    def _check_names(self):
        pictures = {*self.pictures, *(f"emoji/{name}" for name in self.emoji.files)}
        known = {"Picture": pictures, "Sound": self.sounds, "Speech": self.speech}
        known["GetText"] = known["GetContentText"] = self.texts
        problems = list(references.find_missing(self.root / "src", known))
        for (language, key), file in self.recordings.items():
            if language not in LANGUAGES or key not in self.speech[language]:
                problems.append(f"{file}: no spoken line '{key}' in '{language}'")
        raise_if_any(problems)

    def _write_pictures(self):
        rows = []
        for name, (_, source) in sorted(self.pictures.items()):
            try:
                text = svg.without_needless_layers(self.picture_svg(name))
                svg.check(text)
                rows.append((name, f"pictures/{name}.svg", *(f"{side:g}" for side in svg.size(text))))
            except ContentError as error:
                raise ContentError(f"{source}: {error}") from None
            self.output.write(f"pictures/{name}.svg", text)
        for name, file in self.emoji.files.items():
            rows.append((f"emoji/{name}", f"pictures/emoji/{file.name}", EMOJI_SIZE, EMOJI_SIZE))
            if file.stem == name:
                self.output.link(f"pictures/emoji/{file.name}", file)
        self._picture_rows = rows

    def _write_clips(self):
        speech = {language: self._speech_recipes(language) for language in self.languages}
        clips.make_missing(
            [r for group in (self.sounds, *speech.values()) for r in group.values()], self.cache
        )
        sounds = self._place_clips("sounds", self.sounds)
        self._write_table(
            "sounds.tsv", [(x, f"sounds/{x}.ogg", seconds) for x, (_, seconds) in sounds.items()]
        )
        for language, recipes in speech.items():
            folder, lines = f"speech/{language}", self.speech[language]
            placed = self.speech_clips[language] = self._place_clips(folder, recipes, language)
            rows = [
                (key, f"{folder}/{key}.ogg", seconds, lines[key].text) for key, (_, seconds) in placed.items()
            ]
            self._write_table(f"{folder}.tsv", rows, language)

    def _speech_recipes(self, language):
        return {
            key: clips.recording(self.recordings[language, key])
            if (language, key) in self.recordings
            else clips.spoken(language, line.say, f"{line.source}: '{key}'")
            for key, line in self.speech[language].items()
        }

    def _place_clips(self, folder, recipes, scope=None):
        placed = {}
        for name, recipe in sorted(recipes.items()):
            file = self.cache.clip(recipe.key)
            self.output.link(f"{folder}/{name}.ogg", file, scope)
            placed[name] = (file, round(clips.seconds(file), 3))
        return placed

    def _write_texts(self):
        for language in LANGUAGES:
            lines = sorted(self.texts[language].items())
            self.output.write(f"I18n/{language}.txt", "".join(f"{key}={line.text}\n" for key, line in lines))

    def _write_fonts_and_credits(self):
        raise_if_any(
            [f"{font} is missing; tools/setup installs it" for font in packages.FONTS if not font.exists()]
        )
        for font in packages.FONTS:
            self.output.link(f"fonts/{font.name}", font)
        # A package of the content links these to the system's own copies instead of carrying them.
        self._write_table(SYSTEM_FILES, [(f"fonts/{font.name}", font) for font in packages.FONTS])
        self.output.write("credits.txt", Path(__file__).with_name("credits.txt").read_bytes())

    def _write_table(self, name, rows, scope=None):
        self.output.write(name, "".join("\t".join(map(str, row)) + "\n" for row in rows), scope)
