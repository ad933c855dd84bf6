"""The speech synthesisers. Each takes a batch of texts and yields (samples, rate) for each."""
import ctypes
import os
import struct
import tempfile
import unicodedata
from pathlib import Path

import numpy

from . import audio, ukrainian
from .errors import ContentError
from .packages import run

FESTIVAL_LANGUAGES = ("en", "en-IN")
APOSTROPHES = str.maketrans("’‘ʼ", "'''")
PLAIN_PUNCTUATION = APOSTROPHES | str.maketrans(
    {"“": "", "”": "", '"': "", "\\": " ", "…": ",", "–": ",", "—": ","}
)


def speak(language, texts):
    if language in FESTIVAL_LANGUAGES:
        return _speak_with_festival(texts)
    texts = [text.translate(APOSTROPHES) for text in texts]
    if language == "uk":
        texts = map(ukrainian.to_phonemes, texts)
    return (_in_fresh_process(language, text) for text in texts)


def _in_fresh_process(language, text):
    """eSpeak NG keeps state from one text to the next, even over a new start, so a clip would hang on
    what was spoken before it in the process. Each text is spoken in a fork of a process that never
    loaded the library, so a clip is the same whatever else is made with it."""
    reader, writer = os.pipe()
    child = os.fork()
    if child == 0:
        status = 1
        try:
            os.close(reader)
            samples, rate = Espeak().speak(language, text)
            with os.fdopen(writer, "wb") as output:
                output.write(struct.pack("<I", rate) + samples.astype(numpy.float32).tobytes())
            status = 0
        finally:
            os._exit(status)
    os.close(writer)
    with os.fdopen(reader, "rb") as received:
        data = received.read()
    _, status = os.waitpid(child, 0)
    if status != 0 or len(data) < 4:
        raise ContentError(f"espeak-ng failed on '{text}' in '{language}'")
    (rate,) = struct.unpack_from("<I", data)
    return numpy.frombuffer(data, numpy.float32, offset=4), rate


def _speak_with_festival(texts):
    # Loading the voice takes far longer than a sentence, so one process speaks the whole batch.
    with tempfile.TemporaryDirectory() as scratch:
        script = ["(voice_cmu_us_slt_arctic_hts)"]
        for index, text in enumerate(texts):
            plain = unicodedata.normalize("NFKD", text.translate(PLAIN_PUNCTUATION)).encode("ascii", "ignore")
            script.append(f'(utt.save.wave (SynthText "{plain.decode()}") "{index}.wav" \'riff)')
        Path(scratch, "batch.scm").write_text("\n".join(script))
        run(["festival", "--batch", "batch.scm"], cwd=scratch)
        for index in range(len(texts)):
            yield audio.read(Path(scratch, f"{index}.wav"))


class Espeak:
    """libespeak-ng in this process. A text may spell sounds out as [[phonemes]]."""

    WORDS_A_MINUTE = 140
    VARIANT = "f3"
    _SYNCHRONOUS = 2
    _RATE_PARAMETER = 1
    _UTF8_WITH_PHONEMES = 0x101
    _CALLBACK = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p)

    def __init__(self):
        self._library = ctypes.CDLL("libespeak-ng.so.1")
        self._rate = self._library.espeak_Initialize(self._SYNCHRONOUS, 1000, None, 0)
        self._received = bytearray()
        self._callback = self._CALLBACK(self._receive)
        self._library.espeak_SetSynthCallback(self._callback)
        self._language = None

    def speak(self, language, text):
        self._select(language)
        self._received.clear()
        data = text.encode() + b"\0"
        size = ctypes.c_size_t(len(data))
        self._library.espeak_Synth(data, size, 0, 1, 0, self._UTF8_WITH_PHONEMES, None, None)
        return numpy.frombuffer(bytes(self._received), numpy.int16) / numpy.float32(32768), self._rate

    def _select(self, language):
        if language == self._language:
            return
        if self._library.espeak_SetVoiceByName(f"{language}+{self.VARIANT}".encode()) != 0:
            raise ContentError(f"espeak-ng has no voice for '{language}'")
        self._library.espeak_SetParameter(self._RATE_PARAMETER, self.WORDS_A_MINUTE, 0)
        self._language = language

    def _receive(self, samples, count, _events):
        if samples:
            self._received += ctypes.string_at(samples, 2 * count)
        return 0

