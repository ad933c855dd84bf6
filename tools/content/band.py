"""Plays a tune: General MIDI instruments through FluidSynth, and two oscillators of our own for effects."""
import struct
import tempfile
from pathlib import Path

import numpy

from . import audio
from .packages import run
from .tune import INSTRUMENTS, OSCILLATORS

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
RING_SECONDS = 2
TICKS_A_BEAT = 480
DRUM_CHANNEL = 9


def play(tune):
    """Stereo samples of a loop, whose ringing end is folded into its start; mono ones of an effect."""
    frames_a_beat = RATE * 60 / tune.tempo
    length = round(tune.beats * frames_a_beat)
    mix = numpy.zeros((length + RING_SECONDS * RATE, 2), numpy.float32)
    sampled = _play_midi(tune)[: len(mix)]
    mix[: len(sampled)] += sampled
    for track in tune.tracks:
        for note in track.notes if track.instrument in OSCILLATORS else ():
            start = round(note.start * frames_a_beat)
            wave = _oscillate(track.instrument, note, round(note.length * frames_a_beat))
            mix[start : start + len(wave)] += 0.1 * track.volume * wave[:, None]
    if not tune.loop:
        return audio.level(audio.trim(audio.mono(mix), RATE), audio.EFFECT_LOUDNESS * tune.level)
    ring = mix[length : 2 * length]
    mix[: len(ring)] += ring
    return audio.level(mix[:length], audio.MUSIC_LOUDNESS * tune.level)


def _oscillate(instrument, note, frames):
    progress = numpy.linspace(0, 1, frames)
    hertz = 440 * 2 ** ((note.pitch + (note.end_pitch - note.pitch) * progress - 69) / 12)
    phase = 2 * numpy.pi * numpy.cumsum(hertz) / RATE
    if instrument == "sine":
        attack = numpy.minimum(1, numpy.arange(frames) / (0.003 * RATE))
        return numpy.sin(phase) * attack * (1 - progress) ** 1.5
    # Wind is smoothed noise carried up to the pitch, swelling and dying away.
    window = numpy.hanning(round(RATE / hertz.mean() * 1.5) + 3)
    noise = numpy.convolve(numpy.random.RandomState(1).randn(frames + len(window) - 1), window, "valid")
    return numpy.sin(phase) * noise / noise.std() * numpy.sin(numpy.pi * progress) ** 2


def _play_midi(tune):
    tracks = [track for track in tune.tracks if track.instrument not in OSCILLATORS]
    if not tracks:
        return numpy.zeros((0, 2))
    with tempfile.TemporaryDirectory() as scratch:
        midi, wave = Path(scratch, "tune.mid"), Path(scratch, "tune.wav")
        midi.write_bytes(_midi_file(tune, tracks))
        options = ["-niq", "-o", "synth.dynamic-sample-loading=1", "-g", 0.5, "-r", RATE, "-O", "float"]
        run(["fluidsynth", *options, "-F", wave, SOUND_FONT, midi])
        return audio.read(wave)[0]


def _midi_file(tune, tracks):
    events = [(0, b"\xff\x51\x03" + round(60e6 / tune.tempo).to_bytes(3, "big"))]
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for track in tracks:
        events += _track_events(track, DRUM_CHANNEL if track.instrument == "drums" else next(channels))
    events.append((tune.beats + RING_SECONDS * tune.tempo / 60, b"\xff\x2f\x00"))
    data, now = bytearray(), 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * TICKS_A_BEAT)
        data += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_BEAT, b"MTrk", len(data)) + data


def _track_events(track, channel):
    program = int(track.instrument) if track.instrument.isdigit() else INSTRUMENTS.get(track.instrument, 0)
    yield 0, bytes([0xC0 | channel, program])
    # MIDI volume is squared on its way to the amplitude.
    yield 0, bytes([0xB0 | channel, 7, min(127, round(100 * track.volume**0.5))])
    yield 0, bytes([0xB0 | channel, 10, round(64 + 63 * track.pan)])
    yield 0, bytes([0xB0 | channel, 91, 40])  # reverb
    for note in track.notes:
        on_the_beat = abs(note.start - round(note.start)) < 1e-6
        yield note.start, bytes([0x90 | channel, note.pitch, 96 if on_the_beat else 84])
        yield note.start + 0.95 * note.length, bytes([0x80 | channel, note.pitch, 0])


def _variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)
