"""One folder of content: its plain sources, and the interface that its build.py is given."""
import importlib.util
import json
from pathlib import Path

from . import clips
from .errors import ContentError, raise_if_any
from .languages import LANGUAGES
from .lines import Line, find_gaps, read_pairs, split_pronunciation

MARKS = (
    "pictures",
    "sounds",
    "speech",
    "texts",
    "recordings",
    "data",
    "tiles.json",
    "module.json",
    "build.py",
)


def find_module_folders(folder):
    for child in sorted(folder.iterdir()):
        if child.is_dir() and child.name not in MARKS:
            if any((child / mark).exists() for mark in MARKS):
                yield child
            yield from find_module_folders(child)


class Module:
    def __init__(self, project, path):
        self.project = project
        self.path = path
        self.name = path.name
        settings = self.read_json("module.json") if (path / "module.json").exists() else {}
        self.languages = settings.get("languages", LANGUAGES)
        raise_if_any([f"{path}/module.json: no language '{x}'" for x in self.languages if x not in LANGUAGES])
        self.labels = settings.get("labels", [])
        self.is_built_in = settings.get("builtIn", False)
        self.is_shared = settings.get("shared", False)
        self._script = path / "build.py"
        self._plugin = self._load_plugin() if self._script.exists() else None

    @property
    def plugin(self):
        """The module's build.py, whose functions other modules' plug-ins may call; None without one."""
        return self._plugin

    def read_json(self, name):
        try:
            return json.loads((self.path / name).read_text(encoding="utf-8"))
        except ValueError as error:
            raise ContentError(f"{self.path / name}: {error}") from None

    def add_picture(self, name, svg_text, source=None):
        self.project.pictures[f"{self.name}/{name}"] = (svg_text, source or self._script)

    def add_sound(self, name, material, source=None):
        """`material` is a note list, or the Path of a recording."""
        is_recording = isinstance(material, Path)
        recipe = (
            clips.recording(material) if is_recording else clips.tune(material, str(source or self._script))
        )
        self.project.sounds[f"{self.name}/{name}"] = recipe

    def add_speech(self, language, key, text, source=None):
        """`text` may be "shown | spoken"."""
        line = Line(*split_pronunciation(text), self.name, str(source or self._script))
        self.project.speech.add(language, key, line)

    def add_text(self, language, key, text, source=None):
        self.project.texts.add(language, key, Line(text, text, self.name, str(source or self._script)))

    def add_data(self, name, data):
        """Writes data/<module>/<name> from bytes, a text, or anything else as JSON."""
        self.project.output.write(f"data/{self.name}/{name}", data)

    def add_packed_file(self, name, file, labels):
        """Offers a file, such as a video, in the content store."""
        self.project.packed_files.append((name, file, labels))

    def cached(self, inputs, produce):
        """The folder that `produce(folder)` filled; it runs again when the inputs or build.py change."""
        return self.project.cache.folder(self.name, [self._script, *inputs], produce)

    def read_sources(self):
        for file in sorted(self.path.glob("pictures/**/*.svg")):
            self.add_picture(self._name_of(file, "pictures"), file.read_text(encoding="utf-8"), file)
        for file in sorted(self.path.glob("sounds/**/*.tune")):
            self.add_sound(self._name_of(file, "sounds"), file.read_text(encoding="utf-8"), file)
        for file in sorted(self.path.glob("data/**/*")):
            if file.is_file():
                self.add_data(file.relative_to(self.path / "data"), file.read_bytes())
        for file in sorted(self.path.glob("recordings/*/*")):
            self.project.recordings[file.parent.name, file.stem] = file
        self._read_lines(self.path / "speech", self.add_speech)
        # A menu names its games in its own language, which need not be one that a game is played in.
        self._read_lines(self.path / "texts", self.add_text, LANGUAGES)

    def run_hook(self, name):
        if hook := getattr(self._plugin, name, None):
            hook(self)

    def _name_of(self, file, folder):
        return str(file.relative_to(self.path / folder).with_suffix(""))

    def _read_lines(self, folder, add, optional=()):
        """Reads the file of each of the module's languages, and those of `optional` that are there."""
        if not folder.is_dir():
            return
        files = {language: folder / f"{language}.txt" for language in self.languages}
        raise_if_any([f"{file}: missing" for file in files.values() if not file.exists()])
        for language in optional:
            if language not in files and (folder / f"{language}.txt").exists():
                files[language] = folder / f"{language}.txt"
        pairs = {language: read_pairs(file) for language, file in files.items()}
        raise_if_any(list(find_gaps(folder, pairs)))
        for language, file in files.items():
            for key, text in pairs[language].items():
                add(language, key, text, file)

    def _load_plugin(self):
        found = importlib.util.spec_from_file_location(f"plugin_{self.name}", self._script)
        plugin = importlib.util.module_from_spec(found)
        found.loader.exec_module(plugin)
        return plugin
