"""Turns the word table into `word.<id>` lines and texts, and data/words/words.json.

In words.csv, `[group]` starts a group, `picture` is an emoji's name and `sound` an animal recording's.
"""
from content import LANGUAGES, ContentError
from content.lines import numbered_lines, split_pronunciation

# Indian English takes the English column but for these.
INDIAN_ENGLISH = {
    "aubergine": "brinjal | brin jull",
    "dress": "frock",
    "trousers": "pants",
    "bicycle": "cycle",
    "suncream": "sunscreen",
    "sandals": "slippers",
}


def read_rows(path):
    (_, heading), *lines = numbered_lines(path)
    columns, group = heading.split(";"), None
    for number, line in lines:
        if line.startswith("["):
            group = line.strip("[]")
        elif line.count(";") + 1 != len(columns):
            raise ContentError(f"{path}:{number}: expected {len(columns)} columns")
        else:
            yield dict(zip(columns, line.split(";")), group=group)


def read_names(module):
    """Each thing's name in every language, by its id, as the lines give it."""
    return {row["id"]: {language: row.get(language, "") for language in LANGUAGES} for row in _read_table(module)}


def _read_table(module):
    for row in read_rows(module.path / "words.csv"):
        row["en-IN"] = INDIAN_ENGLISH.get(row["id"], row["en"])
        yield row


def build(module):
    table = module.path / "words.csv"
    words = []
    for row in _read_table(module):
        word = {"id": row["id"], "picture": f"emoji/{row['picture']}", "group": row["group"]}
        if not module.project.has_picture(word["picture"]):
            raise ContentError(f"{table}: '{row['id']}' has no picture '{word['picture']}'")
        if row["sound"]:
            word["sound"] = f"animals/{row['sound']}"
        words.append(word)
        for language in LANGUAGES:
            if not row.get(language):
                raise ContentError(f"{table}: '{row['id']}' has no name in '{language}'")
            module.add_speech(language, f"word.{row['id']}", row[language], table)
            module.add_text(language, f"word.{row['id']}", split_pronunciation(row[language])[0], table)
    module.add_data("words.json", words)
