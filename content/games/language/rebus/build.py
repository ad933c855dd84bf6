"""Checks each language's rebus words against the word table and the keyboard, and gives each word a clip.

data/words.json lists, for each language that the game's tile is offered in, the ids of the word table's things to spell: `words` for the ordinary
game and `winter` for the winter one. A slot shows the picture of a thing whose name begins with its letter,
but none of those in data/unclear.json, which a young child names otherwise. Every letter of a word needs
two such pictures, so that a slot can always show another. The words' clips are this module's own, built into the app,
since the game takes nothing from content packs.
"""
import json
import tomllib

from content import ContentError
from content.lines import split_pronunciation

LEAST_WORDS = {"words": 15, "winter": 10}
LEAST_PICTURES = 2


def shown(name):
    return split_pronunciation(name)[0].upper()


def build(module):
    lists = json.loads((module.path / "data/words.json").read_text(encoding="utf-8"))
    unclear = json.loads((module.path / "data/unclear.json").read_text(encoding="utf-8"))
    table = module.project.modules["words"]
    names = table.plugin.read_names(table)
    alphabets = tomllib.loads((module.project.modules["alphabets"].path / "alphabets.toml").read_text("utf-8"))
    languages = module.read_json("tiles.json")["languages"]
    problems = []
    for language in languages:
        pictures = {}
        left_out = set(unclear["all"]) | set(unclear.get(language, []))
        for id, name in names.items():
            if id not in left_out:
                pictures[shown(name[language])[0]] = pictures.get(shown(name[language])[0], 0) + 1
        letters = set(alphabets[language]["letters"].split())
        chosen = lists.get(language, {})
        for theme, least in LEAST_WORDS.items():
            ids = chosen.get(theme, [])
            if len(set(ids)) < least:
                problems.append(f"{language} has {len(set(ids))} different {theme}, fewer than {least}")
            for id in ids:
                if id not in names:
                    problems.append(f"{language}: '{id}' is not in the word table")
                    continue
                word = shown(names[id][language])
                if not (word[0] in letters and word[-1] in letters):
                    problems.append(f"{language}: '{word}' must begin and end with a letter")
                for letter in set(word) - {" "}:
                    if letter not in letters:
                        problems.append(f"{language}: '{word}' has '{letter}', which the keyboard lacks")
                    elif pictures.get(letter, 0) < LEAST_PICTURES:
                        problems.append(f"{language}: '{word}' has '{letter}', which too few pictures begin")
    if problems:
        raise ContentError(f"{module.path / 'data/words.json'}: " + "; ".join(problems))
    spelled = {id for chosen in lists.values() for ids in chosen.values() for id in ids if id in names}
    for language in languages:
        for id in sorted(spelled):
            module.add_speech(language, f"rebus.{id}", names[id][language], table.path / "words.csv")
