"""Gives each place of the grammar walk its lines (`grammar.<place>.<n>` for its forms, `grammar.<place>` for
the sentence that the right form completes) and writes data/grammar/places.json with the places by language.

A language's sentence is either its beginning, which the right form and a full stop end ("Kuvo läheb" gives
"Kuvo läheb metsa."), or the whole sentence with `{}` once where the right form goes, for a language whose
verb comes after the place ("कुवो {} जा रहा है।" gives "कुवो जंगल जा रहा है।")."""
import tomllib

from content import ContentError

FORMS = 3
STRESS = "\u0301"  # Ukrainian's stress mark: the speech hears it, the screen does not show it.
FEWEST_PLACES = 10
MARKER = "{}"  # where the right form goes in a whole sentence


def build(module):
    table = module.path / "places.toml"
    entries = tomllib.loads(table.read_text(encoding="utf-8"))
    pictures = entries.pop("pictures")
    for language, lines in list(entries.items()):
        if "like" in lines:  # the sentence and places of another language, as Indian English has English's
            if lines["like"] not in entries or "like" in entries[lines["like"]]:
                raise ContentError(f"{table}: '{language}' is like '{lines['like']}', which has no places")
            entries[language] = entries[lines["like"]]
    offered = {language for tile in module.read_json("tiles.json")["tiles"] for language in tile["languages"]}
    places = {}
    for language in module.languages:
        if language not in entries and language not in offered:
            continue  # The menu's language of an edition that offers the walk in another: the title is enough.
        if language not in entries:
            raise ContentError(f"{table}: no places in '{language}'")
        lines = dict(entries[language])
        sentence = lines.pop("sentence")
        if sentence.count(MARKER) > 1:
            raise ContentError(f"{table}: the sentence of '{language}' has more than one {MARKER}")
        if len(lines) < FEWEST_PLACES:
            raise ContentError(f"{table}: '{language}' has {len(lines)} places, fewer than {FEWEST_PLACES}")
        places[language] = []
        for place, forms in lines.items():
            shown = [form.replace(STRESS, "") for form in forms]
            if place not in pictures or len(forms) != FORMS or len(set(shown)) != FORMS:
                raise ContentError(f"{table}: '{place}' in '{language}' needs a picture and {FORMS} different forms")
            for number, form in enumerate(forms):
                module.add_speech(language, f"grammar.{place}.{number}", form, table)
            module.add_speech(language, f"grammar.{place}", spoken(sentence, forms[0]), table)
            places[language].append({"id": place, "picture": pictures[place], "forms": shown})
    module.add_data("places.json", places)


def spoken(sentence, right):
    if MARKER in sentence:
        return sentence.replace(MARKER, right)
    return f"{sentence} {right}."
