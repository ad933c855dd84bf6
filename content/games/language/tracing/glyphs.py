"""The font's glyph of a traced figure, rendered as tools/stroke-sheet draws it, one pixel a stroke unit."""

import struct
import subprocess
import zlib

LEFT, TOP, WIDTH, HEIGHT = -30, -70, 300, 260  # the rendered window, in stroke units: Tamil ண is 250 wide


def font_of(script):
    script = script.split("-")[0]
    return "Andika" if script in ("latin", "cyrillic") else f"Noto Sans {script.title()}"


def read_png(data):
    """The grey level of every pixel of an 8-bit PNG, as rows."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        chunks.setdefault(kind, []).append(data[at + 8 : at + 8 + length])
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][0][:10])
    assert depth == 8
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride, rows, previous = width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([line[x * channels] for x in range(width)])
        previous = line
    return rows


def ink_of(script, name):
    """Which pixels of the glyph are ink, one pixel a unit."""
    glyph = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="{LEFT} {TOP} {WIDTH} {HEIGHT}"><text y="100" font-family="{font_of(script)}" '
        f'font-weight="bold" font-size="140">{name}</text></svg>'
    )
    png = subprocess.run(["rsvg-convert", "-b", "white"], input=glyph.encode(), capture_output=True, check=True)
    return [[level < 128 for level in row] for row in read_png(png.stdout)]


def depth_of(ink):
    """How far each ink pixel lies from the paper (a chamfer distance)."""
    far = 10**6
    depth = [[far if dark else 0 for dark in row] for row in ink]
    h, w = len(depth), len(depth[0])
    for passes in ((range(h), range(w), -1), (range(h - 1, -1, -1), range(w - 1, -1, -1), 1)):
        ys, xs, s = passes
        for y in ys:
            for x in xs:
                if depth[y][x]:
                    for dy, dx, step in ((s, 0, 1), (0, s, 1), (s, s, 1.4), (s, -s, 1.4)):
                        yy, xx = y + dy, x + dx
                        if 0 <= yy < h and 0 <= xx < w:
                            depth[y][x] = min(depth[y][x], depth[yy][xx] + step)
    return depth


def middle_of(ink):
    """The glyph's centre lines, as points in stroke units: its ink thinned to lines one pixel wide, by Zhang and
    Suen's thinning."""
    inked = [(x, y) for y, row in enumerate(ink) for x, dark in enumerate(row) if dark]
    if not inked:
        return []
    left, top = min(x for x, _ in inked) - 1, min(y for _, y in inked) - 1
    width = max(x for x, _ in inked) - left + 2
    image = [[0] * width for _ in range(max(y for _, y in inked) - top + 2)]
    for x, y in inked:
        image[y - top][x - left] = 1
    removed = True
    while removed:
        removed = False
        for second in (False, True):
            doomed = [(x, y) for x, y in _outline(image) if _is_removable(image, x, y, second)]
            for x, y in doomed:
                image[y][x] = 0
            removed |= bool(doomed)
    return [complex(x + left + LEFT, y + top + TOP) for y, row in enumerate(image) for x, kept in enumerate(row) if kept]


def _outline(image):
    for y in range(1, len(image) - 1):
        for x in range(1, len(image[0]) - 1):
            if image[y][x] and not (image[y - 1][x] and image[y + 1][x] and image[y][x - 1] and image[y][x + 1]):
                yield x, y


def _is_removable(image, x, y, second):
    above, row, below = image[y - 1], image[y], image[y + 1]
    # The neighbours clockwise from the one above.
    n = [above[x], above[x + 1], row[x + 1], below[x + 1], below[x], below[x - 1], row[x - 1], above[x - 1]]
    if not 2 <= sum(n) <= 6 or sum(1 for i in range(8) if not n[i] and n[(i + 1) % 8]) != 1:
        return False
    if second:
        return not (n[0] and n[2] and n[6]) and not (n[0] and n[4] and n[6])
    return not (n[0] and n[2] and n[4]) and not (n[2] and n[4] and n[6])


def is_ink(ink, point):
    x, y = round(point.real - LEFT), round(point.imag - TOP)
    return 0 <= y < HEIGHT and 0 <= x < WIDTH and ink[y][x]
