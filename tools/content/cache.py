"""A content-addressed store that every checkout of one user shares.

An entry is named by a digest of all that went into it and appears by an atomic rename, so builds may
run side by side and an interrupted one leaves nothing half made.
"""
import contextlib
import fcntl
import hashlib
import os
import tempfile
from pathlib import Path


def digest(*inputs):
    """Names a list of inputs. A Path stands for the file's content, anything else for its repr."""
    state = hashlib.sha256()
    for item in inputs:
        if isinstance(item, Path):
            item = item.read_bytes()
        data = item if isinstance(item, bytes) else repr(item).encode()
        state.update(b"%d:" % len(data) + data)
    return state.hexdigest()[:32]


@contextlib.contextmanager
def replacing(target):
    """Gives a temporary path that becomes `target` if the block succeeds."""
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f".{os.getpid()}.{target.name}")
    try:
        yield temporary
        os.replace(temporary, target)
    finally:
        temporary.unlink(missing_ok=True)


@contextlib.contextmanager
def locked(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        yield


class Cache:
    def __init__(self, root=None):
        self.root = root or Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "kuvo"

    def clip(self, key):
        return self.root / "clips" / key[:2] / f"{key}.ogg"

    def find(self, name, inputs):
        """The folder made for these inputs, or None."""
        target = self._step(name, inputs)
        return target if target.is_dir() else None

    def folder(self, name, inputs, produce):
        """The folder that `produce(folder)` filled, made only if these inputs were never seen."""
        target = self._step(name, inputs)
        if target.is_dir():
            return target
        with locked(self.root / "locks" / target.name):
            if not target.is_dir():
                target.parent.mkdir(parents=True, exist_ok=True)
                with tempfile.TemporaryDirectory(dir=target.parent, prefix=".") as scratch:
                    result = Path(scratch) / "result"
                    result.mkdir()
                    produce(result)
                    result.rename(target)
        return target

    def _step(self, name, inputs):
        return self.root / "steps" / f"{name}-{digest(*inputs)}"
