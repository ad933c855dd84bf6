"""Makes each language's reading sets from the word table and writes them to data/reading/<language>.json.

A set is a pictured word of the table, written in its language, and a wrong word beside it: another word
of the same language, chosen to look as much like it as the table allows (the same first letters, about
as long), so that the child has to read it to the end. The wrong word names a thing of another group,
never one that holds or is held by the right word, and each serves once in its language.
"""
import json
import unicodedata

from content import ContentError

LEAST_SETS = 20
LONGEST_WORD = 7  # Characters, so that a beginner can take in a word at a glance.
LONGEST_PRAISE = 1.0  # Seconds: the word itself is spoken this long after the praise begins.

# Pictures that one of the other words would also fit.
TOO_ALIKE = {frozenset({"bear", "teddy"})}


def is_readable(name):
    """One word of letters and the marks on them: no space, hyphen or apostrophe to stumble on."""
    return 0 < len(name) <= LONGEST_WORD and all(unicodedata.category(c)[0] in "LM" for c in name)


def likeness(word, other):
    shared = 0
    for a, b in zip(word, other):
        if a != b:
            break
        shared += 1
    return shared, -abs(len(word) - len(other))


def make_sets(words):
    """`words` are (id, name, group) in table order; gives (id, wrong word) pairs."""
    readable = [w for w in words if is_readable(w[1])]
    used, sets = set(), []
    for word_id, name, group in readable:
        candidates = [
            (other_id, other)
            for other_id, other, other_group in readable
            if other_group != group
            and other not in used
            and other not in name
            and name not in other
            and frozenset({word_id, other_id}) not in TOO_ALIKE
        ]
        if candidates:
            _, wrong = max(candidates, key=lambda c: likeness(name, c[1]))
            used.add(wrong)
            sets.append((word_id, wrong))
    return sets


def finish(module):
    # The word table's own module has written it out by now.
    table = module.project.output.root / "data/words/words.json"
    rows = [(row["id"], row["picture"], row["group"]) for row in json.loads(table.read_text(encoding="utf-8"))]
    for language in module.project.languages:
        texts, clips = module.project.texts[language], module.project.speech_clips[language]
        praise = clips["reading.praise"][1]
        if praise > LONGEST_PRAISE:
            raise ContentError(f"'reading.praise' in '{language}' lasts {praise:.2f} s, over {LONGEST_PRAISE} s")
        names = {word_id: texts[f"word.{word_id}"].text for word_id, _, _ in rows}
        sets = make_sets([(word_id, names[word_id], group) for word_id, _, group in rows])
        if len(sets) < LEAST_SETS:
            raise ContentError(f"the word table gives '{language}' only {len(sets)} reading sets, not {LEAST_SETS}")
        pictures = {word_id: picture for word_id, picture, _ in rows}
        chosen = [{"id": i, "picture": pictures[i], "wrong": wrong} for i, wrong in sets]
        # Its own file, which outlives builds of other languages.
        module.project.output.write(f"data/{module.name}/{language}.json", chosen, language)
