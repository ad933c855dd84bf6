class ContentError(Exception):
    """A fault in the sources, worded for their author: one line each, beginning with the file."""


def raise_if_any(problems):
    if problems:
        raise ContentError("\n".join(problems))
