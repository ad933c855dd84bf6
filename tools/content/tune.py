"""Reads a `.tune` note list. content/README.md describes the format."""
import re
from dataclasses import dataclass, field
from typing import NamedTuple

from .errors import ContentError

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "bells": 14, "accordion": 21, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46,
    "timpani": 47, "strings": 48, "trumpet": 56, "tuba": 58, "horn": 60, "brass": 61, "bassoon": 70,
    "clarinet": 71, "flute": 73, "whistle": 78, "ocarina": 79, "pad": 89, "kalimba": 108, "steeldrum": 114,
    "woodblock": 115, "bird": 123, "applause": 126,
}  # fmt: skip
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "tom": 45, "crash": 49, "tambourine": 54,
    "bongo": 60, "conga": 63, "shaker": 70, "claves": 75, "block": 76, "triangle": 81,
}  # fmt: skip
OSCILLATORS = ("sine", "wind")

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PITCH = re.compile(r"([A-G])([#b]?)(\d)")
COMMENT = re.compile(r"(^|\s)#.*")
REPEAT = re.compile(r"\(([^()]*)\)x(\d+)")


class Note(NamedTuple):
    start: float  # in beats
    length: float
    pitch: int  # a MIDI key
    end_pitch: int  # differs in a slide


@dataclass
class Track:
    instrument: str
    volume: float
    pan: float
    notes: list = field(default_factory=list)
    beats: float = 0


@dataclass
class Tune:
    tempo: float = 120
    level: float = 1
    loop: bool = False
    tracks: list = field(default_factory=list)

    @property
    def beats(self):
        return max(track.beats for track in self.tracks)


def parse(text):
    tune = Tune()
    head, *tracks = re.split(r"^track\b", COMMENT.sub(" ", text), flags=re.M)
    try:
        for words in filter(None, map(str.split, head.splitlines())):
            _read_setting(tune, *words)
        tune.tracks = [_read_track(track) for track in tracks]
    except (ValueError, TypeError, ZeroDivisionError) as error:
        raise ContentError(str(error)) from None
    if not any(track.notes for track in tune.tracks):
        raise ContentError("a tune needs a track with notes")
    if tune.loop and any(abs(track.beats - tune.beats) > 1e-6 for track in tune.tracks):
        raise ContentError(
            f"a loop's tracks must be equally long, not {[t.beats for t in tune.tracks]} beats"
        )
    return tune


def _read_setting(tune, name, value=None):
    if name == "loop":
        tune.loop = True
    elif name in ("tempo", "level"):
        setattr(tune, name, float(value))
    else:
        raise ValueError(f"unknown setting '{name}'")


def _read_track(text):
    heading, _, notes = text.partition("\n")
    instrument, *options = heading.split()
    if instrument not in (*INSTRUMENTS, *OSCILLATORS, "drums") and not instrument.isdigit():
        raise ValueError(f"unknown instrument '{instrument}'")
    options = dict(option.split("=") for option in options)
    track = Track(instrument, float(options.get("volume", 1)), float(options.get("pan", 0)))
    while REPEAT.search(notes):
        notes = REPEAT.sub(lambda match: f" {match[1]} " * int(match[2]), notes)
    length = 1
    for word in notes.replace("|", " ").split():
        chord, _, beats = word.partition(":")
        if beats:
            numerator, _, denominator = beats.partition("/")
            length = float(numerator) / float(denominator or 1)
        for sound in chord.split("+") if chord != "-" else ():
            first, _, last = sound.partition(">")
            if last and instrument not in OSCILLATORS:
                raise ValueError(f"'{word}': only {' and '.join(OSCILLATORS)} can slide")
            track.notes.append(Note(track.beats, length, _key(first), _key(last or first)))
        track.beats += length
    return track


def _key(name):
    if name in DRUMS:
        return DRUMS[name]
    match = PITCH.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]]
