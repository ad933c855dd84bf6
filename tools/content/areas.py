"""Finds the areas of an outlined picture, and the spot in each that has most room for a marker."""
from typing import NamedTuple

import numpy

ENOUGH_ROOM = 75  # pixels; a larger area's marker goes near the middle of all the spots that have this much


class Area(NamedTuple):
    colours: set  # of (r, g, b); more than one means that an outline leaks
    pixels: tuple  # the arrays of their rows and columns
    x: int
    y: int
    room: int  # the distance from (x, y) to the nearest outline


def find_areas(picture):
    """`picture` is an array of RGB rows whose outlines are exactly black."""
    inside = picture.any(axis=2)
    labels, room = _label(inside), _room(inside)
    for label in numpy.unique(labels[inside]):
        rows, columns = pixels = numpy.nonzero(labels == label)
        most = room[pixels].max()
        best = room[pixels] == most
        rows, columns = rows[best], columns[best]
        middle = numpy.argmin((rows - rows.mean()) ** 2 + (columns - columns.mean()) ** 2)
        packed = numpy.unique(picture[pixels].astype(numpy.uint32) @ [1 << 16, 1 << 8, 1])
        colours = {tuple(int(colour).to_bytes(3, "big")) for colour in packed}
        yield Area(colours, pixels, int(columns[middle]), int(rows[middle]), int(most))


def _label(inside):
    """Numbers the four-connected areas by joining each row's runs to those of the row above."""
    starts = inside & ~numpy.pad(inside, ((0, 0), (1, 0)))[:, :-1]
    runs = numpy.cumsum(starts).reshape(inside.shape) * inside
    parents = list(range(runs.max() + 1))

    def root(run):
        while parents[run] != run:
            parents[run] = run = parents[parents[run]]
        return run

    touching = inside[:-1] & inside[1:]
    for pair in numpy.unique(runs[:-1][touching] * len(parents) + runs[1:][touching]):
        above, below = divmod(int(pair), len(parents))
        parents[root(below)] = root(above)
    return numpy.array([root(run) for run in range(len(parents))])[runs]


def _room(inside):
    """Peels the areas by a cross and a square in turn, which comes close to a circle."""
    room = numpy.zeros(inside.shape, numpy.uint8)
    for step in range(ENOUGH_ROOM):
        room += inside
        padded = numpy.pad(inside, 1)
        across = padded[:, :-2] & padded[:, 1:-1] & padded[:, 2:]
        upright = across if step % 2 else padded[:, 1:-1]
        inside = across[1:-1] & upright[:-2] & upright[2:]
    return room
