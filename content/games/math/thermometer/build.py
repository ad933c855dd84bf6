"""Gives the `thermometer.<degrees>` lines, from -20 to 30, read as each language reads a temperature.

A language has its word for minus, its numerals (or none, where the voice reads digits well in that language)
and the forms of "degree" that its numbers take.
"""

from content import ContentError

LOWEST, HIGHEST = -20, 30


def english(n):
    return "degree" if n == 1 else "degrees"


def one_or_partitive(one, other):
    return lambda n: one if n == 1 else other


def baltic(one, few, many):
    """Latvian and Lithuanian: 1, 21, 31 take the singular; 2-9 and 22-29 the plural; 0, 10-20 and 30 the
    genitive plural."""

    def form(n):
        if n % 10 == 1 and n % 100 != 11:
            return one
        if n % 10 != 0 and not 11 <= n % 100 <= 19:
            return few
        return many

    return form


def slavic(one, few, many, only_one_is_singular):
    """Polish and Ukrainian: 2-4 and 22-24 take `few`, the rest `many`; 1 takes `one`, and in Ukrainian so
    does 21."""

    def form(n):
        if n == 1 or (not only_one_is_singular and n % 10 == 1 and n % 100 != 11):
            return one
        if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14:
            return few
        return many

    return form


def composed(units, teens, tens, join):
    """Numerals from 0 to 30: `units` 0-9, `teens` 10-19, `tens` 20 and 30, `join(ten, unit)` the rest."""

    def numeral(n):
        if n < 10:
            return units[n]
        if n < 20:
            return teens[n - 10]
        ten, unit = tens[n // 10 - 2], n % 10
        return ten if unit == 0 else join(ten, units[unit])

    return numeral


def digits(n):
    return str(n)


ENGLISH = (
    "minus",
    composed(
        "zero one two three four five six seven eight nine".split(),
        "ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen".split(),
        ["twenty", "thirty"],
        lambda ten, unit: f"{ten}-{unit}",
    ),
    english,
)

RULES = {
    "en": ENGLISH,
    "en-IN": ENGLISH,
    "et": (
        "miinus",
        composed(
            "null üks kaks kolm neli viis kuus seitse kaheksa üheksa".split(),
            "kümme üksteist kaksteist kolmteist neliteist viisteist kuusteist seitseteist kaheksateist "
            "üheksateist".split(),
            ["kakskümmend", "kolmkümmend"],
            lambda ten, unit: f"{ten} {unit}",
        ),
        one_or_partitive("kraad", "kraadi"),
    ),
    "sv": (
        "minus",
        composed(
            "noll en två tre fyra fem sex sju åtta nio".split(),
            "tio elva tolv tretton fjorton femton sexton sjutton arton nitton".split(),
            ["tjugo", "trettio"],
            lambda ten, unit: ten + unit,
        ),
        one_or_partitive("grad", "grader"),
    ),
    "da": (
        "minus",
        composed(
            "nul en to tre fire fem seks syv otte ni".split(),
            "ti elleve tolv tretten fjorten femten seksten sytten atten nitten".split(),
            ["tyve", "tredive"],
            lambda ten, unit: f"{unit}og{ten}",
        ),
        one_or_partitive("grad", "grader"),
    ),
    "lv": (
        "mīnus",
        composed(
            "nulle viens divi trīs četri pieci seši septiņi astoņi deviņi".split(),
            "desmit vienpadsmit divpadsmit trīspadsmit četrpadsmit piecpadsmit sešpadsmit septiņpadsmit "
            "astoņpadsmit deviņpadsmit".split(),
            ["divdesmit", "trīsdesmit"],
            lambda ten, unit: f"{ten} {unit}",
        ),
        baltic("grāds", "grādi", "grādu"),
    ),
    "lt": (
        "minus",
        composed(
            "nulis vienas du trys keturi penki šeši septyni aštuoni devyni".split(),
            "dešimt vienuolika dvylika trylika keturiolika penkiolika šešiolika septyniolika aštuoniolika "
            "devyniolika".split(),
            ["dvidešimt", "trisdešimt"],
            lambda ten, unit: f"{ten} {unit}",
        ),
        baltic("laipsnis", "laipsniai", "laipsnių"),
    ),
    "pl": (
        "minus",
        composed(
            "zero jeden dwa trzy cztery pięć sześć siedem osiem dziewięć".split(),
            "dziesięć jedenaście dwanaście trzynaście czternaście piętnaście szesnaście siedemnaście "
            "osiemnaście dziewiętnaście".split(),
            ["dwadzieścia", "trzydzieści"],
            lambda ten, unit: f"{ten} {unit}",
        ),
        slavic("stopień", "stopnie", "stopni", only_one_is_singular=True),
    ),
    # An acute accent marks a stress that is not on the last syllable but one.
    "uk": (
        "мінус",
        composed(
            "нуль оди́н два три чотири п'ять шість сім вісім дев'ять".split(),
            "десять одинадцять дванадцять тринадцять чотирнадцять п'ятнадцять шістнадцять сімнадцять "
            "вісімнадцять дев'ятнадцять".split(),
            ["двадцять", "тридцять"],
            lambda ten, unit: f"{ten} {unit}",
        ),
        slavic("градус", "гра́дуси", "гра́дусів", only_one_is_singular=False),
    ),
    # The voices read the digits well in these languages, and "degree" does not change with the number.
    "hi": ("माइनस", digits, lambda n: "डिग्री"),
    "mr": ("उणे", digits, lambda n: "अंश"),
    "pa": ("ਮਾਈਨਸ", digits, lambda n: "ਡਿਗਰੀ"),
    "ta": ("மைனஸ்", digits, lambda n: "டிகிரி"),
    "gu": ("માઇનસ", digits, lambda n: "ડિગ્રી"),
    "kn": ("ಮೈನಸ್", digits, lambda n: "ಡಿಗ್ರಿ"),
}


def temperature(language, degrees):
    minus, numeral, degree = RULES[language]
    n = abs(degrees)
    words = f"{numeral(n)} {degree(n)}"
    return f"{minus} {words}" if degrees < 0 else words


def build(module):
    for language in module.languages:
        if language not in RULES:
            raise ContentError(f"{module.path / 'build.py'}: no way to read a temperature in '{language}'")
        for degrees in range(LOWEST, HIGHEST + 1):
            line = temperature(language, degrees)
            module.add_speech(language, f"thermometer.{degrees}", line[0].upper() + line[1:] + "!")
