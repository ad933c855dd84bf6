"""Recipes for sound clips, and the workers that make those the cache lacks.

The audio libraries are imported by the workers only: a build with nothing to make starts faster without.
"""
import functools
import os
import struct
import sys
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path
from typing import NamedTuple

from .cache import digest
from .errors import ContentError

SPEECH_BATCH = 40
LONGEST_OGG_PAGE = 65307


class Recipe(NamedTuple):
    kind: str  # "tune", "recording", or the language to speak
    material: object  # the note list, the recording's path, or the words
    key: str
    source: str  # the file to name in an error


@functools.cache
def _version(*code):
    """A clip is made again when the code that makes it changes."""
    return digest(*(Path(__file__).with_name(f"{name}.py") for name in ("audio", *code)))


def spoken(language, words, source):
    return Recipe(language, words, digest(_version("voices", "ukrainian"), language, words), source)


def tune(notes, source):
    return Recipe("tune", notes, digest(_version("tune", "band"), notes), source)


def recording(path):
    return Recipe("recording", path, digest(_version(), path), str(path))


def seconds(path):
    """The length of an Ogg Vorbis file: the last page's frame count over the first page's rate."""
    with open(path, "rb") as file:
        (rate,) = struct.unpack_from("<I", file.read(44), 40)
        file.seek(max(0, os.fstat(file.fileno()).st_size - LONGEST_OGG_PAGE))
        tail = file.read()
    (frames,) = struct.unpack_from("<q", tail, tail.rindex(b"OggS\0") + 6)
    return frames / rate


def make_missing(recipes, cache):
    missing = [
        recipe for recipe in {r.key: r for r in recipes}.values() if not cache.clip(recipe.key).exists()
    ]
    if not missing:
        return
    print(f"content: making {len(missing)} clips", flush=True)
    pool = ProcessPoolExecutor(len(os.sched_getaffinity(0)))
    try:
        done = 0
        for job in as_completed([pool.submit(_make, batch, cache) for batch in _batches(missing)]):
            done += job.result()
            if sys.stdout.isatty():
                print(f"[{done}/{len(missing)}]", end="\r", flush=True)
    finally:
        pool.shutdown(cancel_futures=True)


def _batches(recipes):
    by_kind = defaultdict(list)
    for recipe in recipes:
        by_kind[recipe.kind].append(recipe)
    for kind, group in by_kind.items():
        size = 1 if kind in ("tune", "recording") else SPEECH_BATCH
        yield from (group[start : start + size] for start in range(0, len(group), size))


def _make(batch, cache):
    from . import audio

    results = _render(batch)
    for recipe in batch:
        try:
            audio.write(cache.clip(recipe.key), *next(results))
        except ContentError as error:
            raise ContentError(f"{recipe.source}: {error}") from None
    return len(batch)


def _render(batch):
    from . import audio, band, voices
    from .tune import parse

    kind, materials = batch[0].kind, [recipe.material for recipe in batch]
    if kind == "tune":
        yield from ((band.play(parse(notes)), band.RATE) for notes in materials)
        return
    for samples, rate in map(audio.read, materials) if kind == "recording" else voices.speak(kind, materials):
        yield audio.level(audio.trim(audio.mono(samples), rate), audio.SPEECH_LOUDNESS), rate
