"""Speaks the questions of the picture games' prompts, for children who cannot read them."""

SPOKEN = ("save.ask", "save.leaving", "save.done", "save.failed", "delete.ask")


def build(module):
    for language in module.languages:
        for key in (f"studio.{name}" for name in SPOKEN):
            module.add_speech(language, key, module.project.texts[language][key].text)
