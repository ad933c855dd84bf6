"""Spells Ukrainian out as eSpeak phonemes.

The synthesiser's own rules weaken vowels and devoice consonants as Ukrainian does not, and ignore stress marks.
The spelling is regular enough to do better here. An acute accent marks a word's stress, which otherwise falls
on the last syllable but one.
"""
import re

ACUTE = "\u0301"
VOWELS = {"а": "a", "е": "E", "и": "y", "і": "i", "о": "O", "у": "u"}
IOTATED = {"я": "a", "є": "E", "ї": "i", "ю": "u"}
CONSONANTS = dict(zip("бвгґджзйклмнпрстфхцчшщ", "b v h g d Z z j k l m n p R s t f x ts tS S StS".split()))
CAN_BE_SOFT = set("дзлнрстц")
WORD = re.compile(f"[а-яґєії]+(?:['{ACUTE}][а-яґєії]*)*", re.I)


def to_phonemes(text):
    return WORD.sub(lambda word: f"[[{_spell(word[0].lower())}]]", text)


def _stressed_position(word):
    if ACUTE in word:
        return word.index(ACUTE) - 1
    vowels = [index for index, letter in enumerate(word) if letter in VOWELS or letter in IOTATED]
    return vowels[-2:][0] if vowels else None


def _spell(word):
    stressed = _stressed_position(word)
    sounds = []
    for index, letter in enumerate(word):
        before, stress = word[index - 1 : index], "'" if index == stressed else ""
        if letter in "ьяєюі" and before in CAN_BE_SOFT:
            sounds.append(";")
        elif letter in IOTATED:
            sounds.append("j")
        if letter in CONSONANTS:
            sounds.append(CONSONANTS[letter])
        elif letter in VOWELS or letter in IOTATED:
            sounds.append(stress + (VOWELS | IOTATED)[letter])
    return "".join(sounds)
