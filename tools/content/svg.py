"""Measures our SVG pictures and inlines the pictures that they embed."""
import re
from xml.parsers import expat

from .errors import ContentError

ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.S)
IMAGE = re.compile(r"<image\b([^>]*?)(?:/>|>\s*</image>)")
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", re.S)
ID_USE = re.compile(r"""(\bid=["']|url\(#|href=["']#)""")
PLACEMENT = ("x", "y", "width", "height", "preserveAspectRatio")
XLINK = 'xmlns:xlink="http://www.w3.org/1999/xlink"'


def document(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>\n'


def size(text):
    """The width and height of the view box."""
    box = _split(text)[0].get("viewBox", "").replace(",", " ").split()
    if len(box) != 4:
        raise ContentError("the picture needs a viewBox")
    return float(box[2]), float(box[3])


def check(text):
    try:
        expat.ParserCreate(namespace_separator=" ").Parse(text, True)
    except expat.ExpatError as error:
        raise ContentError(str(error)) from None


def inline(text, find):
    """Replaces each `<image href="emoji:cow">` or `href="picture:ui/star"` with `find(picture name)`."""

    def replace(match):
        attributes = _attributes(match[1])
        kind, _, name = (attributes.pop("href", None) or attributes.pop("xlink:href", "")).partition(":")
        if kind not in ("emoji", "picture"):
            return match[0]
        root, body = _split(find(f"emoji/{name}" if kind == "emoji" else name))
        # Ids are made unique, or two embedded pictures would take each other's gradients.
        body = ID_USE.sub(rf"\1i{match.start()}-", body)
        root = {key: value for key, value in root.items() if not key.startswith(("xmlns", "id"))}
        root |= {key: attributes.pop(key) for key in PLACEMENT if key in attributes}
        return f"<g{_join(attributes)}><svg {XLINK}{_join(root)}>{body}</svg></g>"

    return IMAGE.sub(replace, text)


def _split(text):
    match = ROOT.search(text)
    if not match:
        raise ContentError("not an SVG picture")
    return _attributes(match[1]), match[2]


def _attributes(text):
    return {key: value for key, _, value in ATTRIBUTE.findall(text)}


def _join(attributes):
    return "".join(f' {key}="{value}"' for key, value in attributes.items())


_SHAPE = re.compile(r"<(?:path|circle|ellipse|rect|polygon)\b[^>]*>")


def without_needless_layers(text):
    """Moves a lone shape's opacity to its paint. The renderer gives each `opacity` a whole canvas of its own."""

    def rewrite(match):
        shape = match[0]
        if "-opacity" in shape or " stroke=" in shape and 'fill="none"' not in shape:
            return shape
        return re.sub(r' opacity=("[^"]*")', r" fill-opacity=\1 stroke-opacity=\1", shape)

    return _SHAPE.sub(rewrite, text)
