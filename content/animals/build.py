"""Offers the packaged animal recordings as Sound("animals/<name>")."""
from content import packages

SILENT_RECORDINGS = ("giraffe", "iguana", "nandou", "wombat")


def build(module):
    for name, file in packages.animal_sounds(module.project.cache).items():
        if name not in SILENT_RECORDINGS:
            module.add_sound(name, file)
