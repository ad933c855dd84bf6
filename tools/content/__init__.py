"""Kuvo's content build. These names are what a module's build.py needs."""
from .errors import ContentError
from .languages import EDITIONS, LANGUAGES

__all__ = ["ContentError", "EDITIONS", "LANGUAGES"]
