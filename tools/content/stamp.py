"""What each edition in a built folder was built from, so that a build with nothing new to take in does
nothing, however empty the cache: whoever builds, with whatever home folder.

The inputs are every source that the build or its previews read, the npm packages, and the version of each
Debian package that the build's tools and materials come from.
"""
import json
import subprocess
from pathlib import Path

from .cache import digest, replacing
from .previews import read_sources

STAMP = ".inputs.json"
TOOLS = Path(__file__).resolve().parent.parent
PACKAGE_LIST = TOOLS / "packages.txt"
NPM_FILES = ("package.json", "package-lock.json")


def _installed_versions():
    wanted = []
    for line in PACKAGE_LIST.read_text().splitlines():
        if line.startswith("# Tests only"):
            break
        if line and not line.startswith("#"):
            wanted.append(line)
    result = subprocess.run(
        ["dpkg-query", "-W", "-f", "${Package} ${Version}\n", *wanted], capture_output=True, text=True
    )
    return result.stdout


def inputs(root):
    """A digest of all that goes into a build of the tree at `root`."""
    npm = [TOOLS / name for name in NPM_FILES]
    return digest(*read_sources(root), *npm, _installed_versions())


class Stamp:
    def __init__(self, folder, root):
        self._file = folder / STAMP
        self._root = root
        self._inputs = None

    def is_current(self, editions, with_previews=False):
        """Whether each edition was last built from the present inputs, with every preview if asked."""
        recorded = self._read()
        return all(
            recorded.get(edition, {}).get("inputs") == self._digest()
            and (recorded[edition]["previews"] or not with_previews)
            for edition in editions
        )

    def forget(self, editions):
        """Before a build, which may stop half way."""
        self._write({name: value for name, value in self._read().items() if name not in editions})

    def record(self, editions, has_previews):
        made = {edition: {"inputs": self._digest(), "previews": has_previews} for edition in editions}
        self._write({**self._read(), **made})

    def _digest(self):
        if self._inputs is None:
            self._inputs = inputs(self._root)
        return self._inputs

    def _read(self):
        try:
            return json.loads(self._file.read_text())
        except (OSError, ValueError):
            return {}

    def _write(self, recorded):
        with replacing(self._file) as temporary:
            temporary.write_text(json.dumps(recorded, sort_keys=True))
