"""Trims, levels and encodes sound. Samples are floats from -1 to 1, a row a frame if in stereo."""
import numpy
import soundfile

from .cache import replacing
from .errors import ContentError

# Loudness as the root mean square of the audible stretches. Speech stands well above the music.
SPEECH_LOUDNESS = 0.16
EFFECT_LOUDNESS = 0.12
MUSIC_LOUDNESS = 0.06

PEAK_LIMIT = 0.92
SILENCE = 0.01  # of the peak
EDGE_SECONDS = 0.02
ENCODER_BLOCK = 16384  # libsndfile keeps a block on the stack


def read(path):
    try:
        return soundfile.read(path, dtype="float32")
    except RuntimeError as error:
        raise ContentError(f"{path}: {error}") from None


def mono(samples):
    return samples.mean(axis=1) if samples.ndim > 1 else samples


def _audible(samples):
    strength = numpy.abs(mono(samples))
    if not strength.any():
        raise ContentError("nothing can be heard")
    return numpy.flatnonzero(strength > SILENCE * strength.max())


def trim(samples, rate):
    """Cuts the silence off both ends, and fades the tail so that the cut makes no click."""
    audible = _audible(samples)
    edge = int(EDGE_SECONDS * rate)
    samples = samples[max(0, audible[0] - edge) : audible[-1] + edge].copy()
    tail = samples[-edge:].T
    tail *= numpy.linspace(1, 0, tail.shape[-1])
    return samples


def level(samples, loudness):
    measured = numpy.sqrt(numpy.mean(samples[_audible(samples)] ** 2))
    return samples * min(loudness / measured, PEAK_LIMIT / numpy.abs(samples).max())


def write(path, samples, rate):
    channels = samples.shape[1] if samples.ndim > 1 else 1
    with replacing(path) as temporary:
        with soundfile.SoundFile(temporary, "w", rate, channels, "VORBIS", format="OGG") as file:
            for start in range(0, len(samples), ENCODER_BLOCK):
                file.write(samples[start : start + ENCODER_BLOCK])
