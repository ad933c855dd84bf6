"""Cuts each alphabet into sets of at most seven letters and gives every letter its clips and picture.

Writes data/lettersounds/<lang>.json: {"sets": [[{"letter", "picture", "clips"}, ...], ...]}, the lines
that the letters speak, the tiles' titles and their pictures.
"""
import math
import tomllib

from content import LANGUAGES, ContentError
from content.lines import numbered_lines, split_pronunciation

MOST_LETTERS = 7
TILES = 5  # As many as tiles.json offers: the longest alphabet served needs five sets.
WORD_LANGUAGE = {"en-IN": "en"}  # Whose column of the word table, and whose picks, a language takes.
# The Indian edition offers the tiles in Indian English alone, and names them so in its other languages.
MENU_ONLY = "en-IN"

# What a teacher says of a letter: "like" names it with its word, "begins" starts from the word, and
# "alone" is for a letter that begins no word to show.
SAYINGS = {
    "en": ("{L}, as in {w}.", "{W} begins with {L}.", "This is the letter {L}."),
    "et": ("{L} nagu {w}.", "{W} algab tähega {L}.", "See on täht {L}."),
    "sv": ("{L} som i {w}.", "{W} börjar på {L}.", "Det här är bokstaven {L}."),
    "da": ("{L} som i {w}.", "{W} begynder med {L}.", "Det her er bogstavet {L}."),
    "lv": ("{L} kā {w}.", "{W} sākas ar {L}.", "Šis ir burts {L}."),
    "lt": ("{L}, kaip {w}.", "{W} prasideda raide {L}.", "Tai raidė {L}."),
    "pl": ("{L} jak {w}.", "{W} zaczyna się na {L}.", "To jest litera {L}."),
    "uk": ("{L}, як {w}.", "{W} почина́ється на {L}.", "Це лі́тера {L}."),
}
TITLES = {
    "en": ("Letter sounds {range}", "Tap the letters {range}: hear each one and see its picture.",
           "Listen to letters {range}", "Tap the letters {range} and listen to what Kuvo tells of them."),
    "et": ("Tähed ja pildid {range}", "Puuduta tähti {range}: kuula neid ja vaata pilti.",
           "Kuula tähti {range}", "Puuduta tähti {range} ja kuula, mida Kuvo neist räägib."),
    "sv": ("Bokstavsljud {range}", "Tryck på bokstäverna {range}: lyssna och se deras bilder.",
           "Lyssna på bokstäver {range}", "Tryck på bokstäverna {range} och lyssna på vad Kuvo berättar."),
    "da": ("Bogstavlyde {range}", "Tryk på bogstaverne {range}: lyt og se deres billeder.",
           "Lyt til bogstaver {range}", "Tryk på bogstaverne {range} og lyt til, hvad Kuvo fortæller."),
    "lv": ("Burtu skaņas {range}", "Pieskaries burtiem {range}: klausies un skaties attēlus.",
           "Klausies burtus {range}", "Pieskaries burtiem {range} un klausies, ko Kuvo par tiem stāsta."),
    "lt": ("Raidžių garsai {range}", "Paliesk raides {range}: klausykis ir žiūrėk paveikslėlius.",
           "Klausykis raidžių {range}", "Paliesk raides {range} ir klausykis, ką Kuvo apie jas pasakoja."),
    "pl": ("Głoski {range}", "Dotknij liter {range}: posłuchaj ich i zobacz obrazki.",
           "Słuchaj liter {range}", "Dotknij liter {range} i posłuchaj, co Kuvo o nich mówi."),
    "uk": ("Звуки літер {range}", "Торкайся літер {range}: слухай їх і дивись на малюнки.",
           "Слухай літери {range}", "Торкайся літер {range} і слухай, що Kuvo про них розповідає."),
}  # fmt: skip
# The tiles' cards, as the other letter games draw theirs.
CARD_COLOURS = [("#D95F42", "#FF7A59"), ("#D9A21F", "#FFC533"), ("#1FA39A", "#2EC4B6")]
TILE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <g transform="rotate(-8 34 40)"><rect x="4" y="14" width="60" height="60" rx="10" fill="{c0}"/><rect x="4" y="10" width="60" height="60" rx="10" fill="{f0}"/><text x="34" y="58" font-family="Andika" font-weight="bold" font-size="46" text-anchor="middle" fill="#fff">{a}</text></g>
  <g transform="rotate(8 93 31)"><rect x="66" y="8" width="54" height="54" rx="10" fill="{c1}"/><rect x="66" y="4" width="54" height="54" rx="10" fill="{f1}"/><text x="93" y="47" font-family="Andika" font-weight="bold" font-size="42" text-anchor="middle" fill="#fff">{b}</text></g>
  <g transform="rotate(5 37 97)"><rect x="14" y="78" width="46" height="46" rx="10" fill="{c2}"/><rect x="14" y="74" width="46" height="46" rx="10" fill="{f2}"/><text x="37" y="111" font-family="Andika" font-weight="bold" font-size="36" text-anchor="middle" fill="#fff">{c}</text></g>
  <image href="emoji:{emoji}" x="66" y="66" width="58" height="58"/>
</svg>"""
LISTENING = "ear"


def build(module):
    content = module.path.parents[2]
    alphabets = tomllib.loads((content / "alphabets/alphabets.toml").read_text(encoding="utf-8"))
    picks = tomllib.loads((module.path / "letters.toml").read_text(encoding="utf-8"))
    words = read_words(content / "words/words.csv")
    for language in module.languages:
        source = WORD_LANGUAGE.get(language, language)
        alphabet = alphabets[language]
        letters = alphabet["letters"].split()
        spoken = {letter: alphabet.get("names", {}).get(letter, letter) for letter in letters}
        sets = [
            [add_letter(module, language, letter, spoken[letter], picks[source].get(letter), words, source)
             for letter in part]
            for part in split(letters)
        ]  # fmt: skip
        if len(sets) > TILES:
            raise ContentError(f"{module.path}: '{language}' needs {len(sets)} tiles, tiles.json has {TILES}")
        module.add_data(f"{language}.json", {"sets": sets})
        for number, part in enumerate(sets, 1):
            add_tile(module, language, number, part)
            if language == MENU_ONLY:
                for other in set(LANGUAGES) - set(module.languages):
                    add_titles(module, other, MENU_ONLY, number, part)


def read_words(path):
    (_, heading), *lines = numbered_lines(path)
    columns = heading.split(";")
    return {row["id"]: row for row in (dict(zip(columns, line.split(";"))) for _, line in lines if ";" in line)}


def split(letters):
    """Sets as even as they can be, the longer ones first."""
    count = math.ceil(len(letters) / MOST_LETTERS)
    size, longer = divmod(len(letters), count)
    start = 0
    for part in range(count):
        end = start + size + (part < longer)
        yield letters[start:end]
        start = end


def add_letter(module, language, letter, spoken_letter, word_id, words, source):
    like, begins, alone = SAYINGS[WORD_LANGUAGE.get(language, language)]
    if word_id is None:
        key = f"lettersounds.alone.{letter}"
        module.add_speech(language, key, f"{fill(alone, letter)} | {fill(alone, spoken_letter)}")
        return {"letter": letter, "picture": "", "clips": [key]}
    if word_id not in words:
        raise ContentError(f"{module.path}/letters.toml: no word '{word_id}' for '{letter}' in '{language}'")
    shown, said = split_pronunciation(words[word_id][source])
    if not shown.upper().startswith(letter):
        raise ContentError(f"{module.path}/letters.toml: '{shown}' does not begin with '{letter}'")
    clips = []
    for name, saying in (("begins", begins), ("like", like)):
        key = f"lettersounds.{name}.{letter}"
        module.add_speech(language, key, f"{fill(saying, letter, shown)} | {fill(saying, spoken_letter, said)}")
        clips.append(key)
    return {"letter": letter, "picture": f"emoji/{words[word_id]['picture']}", "clips": clips}


def fill(saying, letter, word=""):
    return saying.format(L=letter, w=word, W=word[:1].upper() + word[1:])


def add_titles(module, language, wording, number, part):
    span = f"{part[0]['letter']}–{part[-1]['letter']}"
    title, description, listen_title, listen_description = TITLES[WORD_LANGUAGE.get(wording, wording)]
    for stem, (heading, text) in (("lettersounds", (title, description)), ("letterlisten", (listen_title, listen_description))):
        module.add_text(language, f"{stem}.{number}.title", heading.format(range=span))
        module.add_text(language, f"{stem}.{number}.description", text.format(range=span))


def add_tile(module, language, number, part):
    letters = [entry["letter"] for entry in part]
    add_titles(module, language, language, number, part)
    first_picture = next((entry["picture"] for entry in part if entry["picture"]), "emoji/" + LISTENING)
    colours = {f"c{i}": shade for i, (shade, _) in enumerate(CARD_COLOURS)}
    colours |= {f"f{i}": face for i, (_, face) in enumerate(CARD_COLOURS)}
    cards = dict(zip("abc", letters[:3]))
    module.add_picture(f"tile-{language}-{number}", TILE.format(**colours, **cards, emoji=first_picture[6:]))
    module.add_picture(f"listen-{language}-{number}", TILE.format(**colours, **cards, emoji=LISTENING))
