"""Prepares the drawing game's colouring pages, full pictures and stamps as PNG files, and lists them."""
import re
from pathlib import Path

from content import packages, raster

CANVAS = (1350, 900)
PAGE = (900, 900)
STAMP = (150, 150)

PAGES = "cat-face dog-face butterfly turtle tropical-fish unicorn sauropod rocket automobile castle".split()
STAMPS = "star red-heart balloon sun blossom butterfly lady-beetle tropical-fish cat-face red-apple rainbow crown".split()
OUTLINE = 'stroke="#000" stroke-width="0.26" stroke-linejoin="round"'


def line_art(icon):
    """Outlines every flat shape of an icon and leaves it white."""
    body = re.sub(r'fill="#\w+"', 'fill="#fff"', icon[icon.index(">") + 1 :])
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-1 -1 34 34" {OUTLINE}>{body}'


def add(module, picture, svg_text, size, smooth=True):
    """Writes the PNG, and returns the entry that pairs it with the picture for its button."""

    def produce(folder):
        (folder / "picture.png").write_bytes(raster.png(svg_text, *size, smooth))

    folder = module.cached([svg_text, size, smooth, Path(raster.__file__)], produce)
    name = picture.removeprefix(f"{module.name}/") + ".png"
    module.add_data(name, (folder / "picture.png").read_bytes())
    return {"picture": picture, "file": f"data/{module.name}/{name}"}


def build(module):
    project = module.project
    icons = packages.IconSet(project.cache, "fluent-emoji-flat")
    for name in PAGES:
        module.add_picture(f"pages/{name}", line_art(icons.svg(name)))
    pages = [f"drawing/pages/{name}" for name in PAGES]
    scenes = [f"drawing/scenes/{file.stem}" for file in sorted(module.path.glob("pictures/scenes/*.svg"))]
    stamps = [f"emoji/{name}" for name in STAMPS]
    module.add_data(
        "catalogue.json",
        {
            "images": [add(module, name, project.picture_svg(name), PAGE, smooth=False) for name in pages],
            "bigImages": [add(module, name, project.picture_svg(name), CANVAS) for name in scenes],
            "stamps": [add(module, name, project.picture_svg(name), STAMP) for name in stamps],
        },
    )
