"""Turns SVG text into PNG bytes, for the pictures that a game paints on."""
from .packages import run


def png(svg_text, width, height, smooth=True):
    """Without `smooth`, every pixel has exactly one shape's colour, so that a flood fill meets no fringe."""
    if not smooth:
        svg_text = svg_text.replace("<svg ", '<svg shape-rendering="crispEdges" ', 1)
    return run(["rsvg-convert", "--width", width, "--height", height], input=svg_text.encode())
