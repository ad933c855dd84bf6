"""The content languages, and the editions that offer them."""

LANGUAGES = ("en", "et", "sv", "da", "lv", "lt", "pl", "uk", "hi", "en-IN", "mr", "pa", "ta", "gu", "kn")

EDITIONS = {
    "Estonian": ("et",),
    "Hindi": ("hi", "en-IN", "mr", "pa", "ta", "gu", "kn"),
    "IndianEnglish": ("en-IN",),
    "Ukraine": ("uk",),
    "Sweden": ("sv",),
    "Denmark": ("da",),
    "Latvia": ("lv",),
    "Lithuania": ("lt",),
    "Poland": ("pl",),
    "English": ("en",),
}


def languages_of(editions):
    return [language for language in LANGUAGES if any(language in EDITIONS[name] for name in editions)]
