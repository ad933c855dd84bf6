"""What the build takes from installed packages: icon sets, fonts and animal sounds."""
import functools
import json
import re
import shutil
import subprocess
import tarfile
import tempfile
from pathlib import Path

from .errors import ContentError

TOOLS = Path(__file__).resolve().parent.parent
NPM_FILES = (TOOLS / "package.json", TOOLS / "package-lock.json")
SKIN_TONE = re.compile(r"skin-tone|-tone\d")

FONT_FOLDER = Path("/usr/share/fonts/truetype")
FONTS = [FONT_FOLDER / "andika/Andika-Bold.ttf", FONT_FOLDER / "andika/Andika-Regular.ttf"] + [
    FONT_FOLDER / f"noto/NotoSans{script}-Bold.ttf"
    for script in ("Devanagari", "Gurmukhi", "Tamil", "Gujarati", "Kannada")
]
STAMPS_PACKAGE = "tuxpaint-stamps-default"


def run(command, **options):
    """Runs a tool and returns its output; a failure becomes a ContentError with the tool's last words."""
    try:
        result = subprocess.run([str(word) for word in command], capture_output=True, **options)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed; tools/setup installs it") from None
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()[-400:]}")
    return result.stdout


def _install_npm_packages(folder):
    for file in NPM_FILES:
        shutil.copy(file, folder)
    run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"], cwd=folder)


class IconSet:
    """One Iconify set without its skin-tone variants, unpacked once into an SVG file an icon."""

    def __init__(self, cache, name):
        self._cache = cache
        self._name = name

    @functools.cached_property
    def _folder(self):
        return self._cache.folder(self._name, [*NPM_FILES, Path(__file__)], self._unpack)

    @functools.cached_property
    def files(self):
        """The file of each icon name; an alias shares its parent's."""
        index = json.loads((self._folder / "index.json").read_text())
        return {name: self._folder / file for name, file in index.items()}

    def svg(self, name):
        if name not in self.files:
            raise ContentError(f"{self._name} has no picture '{name}'")
        return self.files[name].read_text()

    def _unpack(self, folder):
        modules = self._cache.folder("npm", NPM_FILES, _install_npm_packages) / "node_modules"
        icons = json.loads((modules / "@iconify-json" / self._name / "icons.json").read_text())
        index = {}
        for name, icon in icons["icons"].items():
            if not SKIN_TONE.search(name):
                index[name] = f"{name}.svg"
                (folder / index[name]).write_text(
                    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                    f'viewBox="0 0 {icons["width"]} {icons["height"]}">{icon["body"]}</svg>'
                )
        for name, alias in icons["aliases"].items():
            if alias["parent"] in index:
                index[name] = index[alias["parent"]]
        (folder / "index.json").write_text(json.dumps(index))


def animal_sounds(cache):
    """Recordings by animal name. Their package is large, so it is fetched once and never installed."""
    folder = cache.folder("animal-sounds", [STAMPS_PACKAGE], _unpack_animal_sounds)
    return {file.stem: file for file in sorted(folder.iterdir())}


def _unpack_animal_sounds(folder):
    with tempfile.TemporaryDirectory() as scratch:
        run(["apt-get", "download", STAMPS_PACKAGE], cwd=scratch)
        command = ["dpkg-deb", "--fsys-tarfile", next(Path(scratch).glob("*.deb"))]
        with subprocess.Popen(command, stdout=subprocess.PIPE) as unpacker:
            with tarfile.open(fileobj=unpacker.stdout, mode="r|") as archive:
                for member in archive:
                    if member.isfile() and re.search(r"/animals/(?!.*_desc).*\.ogg$", member.name):
                        (folder / Path(member.name).name).write_bytes(archive.extractfile(member).read())
