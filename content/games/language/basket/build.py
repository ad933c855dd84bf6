"""Puts other alphabets' letters into the basket of the tile's picture."""

CARDS = {
    "letters-uk": "БЖ", "letters-hi": "अइ", "letters-pa": "ਅੲ", "letters-gu": "અઇ", "letters-ta": "அஇ", "letters-kn": "ಅಇ",
    "consonants": "KT", "consonants-hi": "कम", "consonants-pa": "ਕਮ", "consonants-gu": "કમ", "consonants-ta": "கம",
    "consonants-kn": "ಕಮ",
}  # fmt: skip
CYRILLIC_END = "\u0500"


def build(module):
    latin = (module.path / "pictures/tile-letters.svg").read_text("utf-8")
    for name, (left, right) in CARDS.items():
        picture = latin.replace(">A<", f">{left}<").replace(">B<", f">{right}<")
        if left > CYRILLIC_END:  # The Indian letters are wider.
            picture = picture.replace('font-size="54"', 'font-size="42"').replace('y="19"', 'y="12"')
        module.add_picture(f"tile-{name}", picture)
