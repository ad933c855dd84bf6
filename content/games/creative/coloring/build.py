"""Derives the colour-by-number catalogue from the finished pictures in pictures/pages.

A picture is flat colours within black outlines. White areas are not for colouring. Every other area gets a
marker, so it must have one colour and room for a finger.
"""
import io
import json
from pathlib import Path

from content import ContentError, raster

WIDTH, HEIGHT = 1350, 900
PIXELS_PER_UNIT = 100
FINGER_RADIUS = 44  # pixels here, 28 on a 1280x720 screen
SLIVER_RADIUS = 4  # where outlines nearly meet; inked over
FEWEST_COLOURS, MOST_COLOURS = 3, 8
WHITE = (255, 255, 255)


def build(module):
    catalogue = []
    for number, file in enumerate(sorted(module.path.glob("pictures/pages/*.svg"))):
        tools = [Path(raster.__file__), Path(raster.__file__).with_name("areas.py")]
        folder = module.cached([file, *tools], lambda folder: derive(file, folder))
        module.add_data(f"{file.stem}.png", (folder / "picture.png").read_bytes())
        pieces = json.loads((folder / "pieces.json").read_text())
        catalogue.append({"id": number, "name": file.stem, "imagePieces": pieces})
    module.add_data("catalogue.json", catalogue)


def derive(file, folder):
    import numpy
    from PIL import Image

    from content.areas import find_areas

    drawn = raster.png(file.read_text(), WIDTH, HEIGHT, smooth=False)
    picture = numpy.array(Image.open(io.BytesIO(drawn)).convert("RGB"))
    pieces, problems = [], []
    for area in list(find_areas(picture)):
        place = f"{file}: the area at {area.x}, {area.y} of {WIDTH}x{HEIGHT}"
        if len(area.colours) > 1:
            problems.append(f"{place} has a leaking outline")
        elif area.colours == {WHITE}:
            continue
        elif area.room <= SLIVER_RADIUS:
            picture[area.pixels] = 0
        elif area.room < FINGER_RADIUS:
            problems.append(f"{place} is too small for a finger (radius {area.room})")
        else:
            pieces.append(piece(area))
    colours = {tuple(piece["color"].values()) for piece in pieces}
    if not FEWEST_COLOURS <= len(colours) <= MOST_COLOURS:
        problems.append(f"{file}: {len(colours)} colours, not {FEWEST_COLOURS} to {MOST_COLOURS}")
    if problems:
        raise ContentError("\n".join(problems))
    Image.fromarray(picture).save(folder / "picture.png")
    (folder / "pieces.json").write_text(json.dumps(pieces))


def piece(area):
    (colour,) = area.colours
    x, y = area.x - WIDTH / 2, HEIGHT / 2 - 1 - area.y
    return {
        "color": dict(zip("rgba", (*colour, 255))),
        "position": {"x": x / PIXELS_PER_UNIT, "y": y / PIXELS_PER_UNIT},
    }
