"""The built folder, which remembers what it holds so that only changes are written."""
import json
import os
import shutil

from .cache import digest, replacing

MANIFEST = ".manifest.json"


class Output:
    """A file may have a scope, a language or an edition: a build that leaves that out leaves the file be."""

    def __init__(self, root):
        self.root = root
        self.changed = 0
        self._now = {}
        try:
            self._before = json.loads((root / MANIFEST).read_text())
        except (OSError, ValueError):
            self._before = {}
        # Until `close`, the files may run ahead of the manifest, so an interrupted build must not trust it.
        self._save({name: {**entry, "key": None} for name, entry in self._before.items()})

    def write(self, name, data, scope=None):
        """Writes bytes, a text, or anything else as JSON."""
        if not isinstance(data, (bytes, str)):
            data = json.dumps(data, ensure_ascii=False, indent=1) + "\n"
        if isinstance(data, str):
            data = data.encode()
        if self._claim(name, digest(data), scope):
            with replacing(self.root / name) as temporary:
                temporary.write_bytes(data)

    def link(self, name, source, scope=None):
        """Takes in a file that is never edited in place: one from the cache or from a package."""
        if self._claim(name, str(source), scope):
            with replacing(self.root / name) as temporary:
                try:
                    os.link(source, temporary)
                except OSError:
                    shutil.copyfile(source, temporary)

    def close(self, scopes):
        """Removes what earlier builds made for these scopes and this one did not."""
        for name, entry in self._before.items():
            if name in self._now:
                continue
            if entry["scope"] is None or entry["scope"] in scopes:
                (self.root / name).unlink(missing_ok=True)
                self.changed += 1
            else:
                self._now[name] = entry
        self._save(self._now)

    def _claim(self, name, key, scope):
        entry = self._now[name] = {"key": key, "scope": scope}
        stale = self._before.get(name) != entry or not os.path.exists(f"{self.root}/{name}")
        self.changed += stale
        return stale

    def _save(self, manifest):
        with replacing(self.root / MANIFEST) as temporary:
            temporary.write_text(json.dumps(manifest))
