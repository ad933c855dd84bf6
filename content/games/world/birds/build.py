"""Draws the birds from their features, side on and facing right, each sitting and with its wings up, and
makes their songs from the packaged recordings: a short call is repeated until the song lasts over 3 s.
"""
import subprocess

from content import packages

# The recording of each kind, and how often its call is heard in a song.
SONGS = {
    "blackbird": ("blackbird", 1),
    "crow": ("crow", 2),
    "cuckoo": ("cuckoo", 3),
    "duck": ("duck", 1),
    "seagull": ("seagull", 1),
    "owl": ("owl", 3),
    "lark": ("lark", 2),
}
CALL_GAP = 0.35  # seconds between repeated calls

# Colours: body, belly, wing, head, beak, legs; then the features that tell a kind apart.
BIRDS = {
    "blackbird": dict(body="#2E2F38", belly="#3B3C47", wing="#22232B", head="#2E2F38", beak="#FFA21A",
                      legs="#6B5A48", ring="#FFA21A", tail=1.0),
    "crow": dict(body="#A9AEB8", belly="#B9BEC7", wing="#2C2F38", head="#2C2F38", beak="#2A2A30",
                 legs="#2A2A30", tail=0.9, beak_size=1.5),
    "cuckoo": dict(body="#8D97A9", belly="#F4F1EA", wing="#6F7A92", head="#8D97A9", beak="#3A3A40",
                   legs="#F2C230", ring="#F2C230", tail=1.5, bars="#6F7688"),
    "duck": dict(body="#BDB4A7", belly="#CFC7BA", wing="#8E8679", head="#1F7A4D", beak="#F2C230",
                 legs="#F08A24", tail=0.5, breast="#8A4B2E", collar="#FFFFFF", speculum="#3D5FC4",
                 flat_beak=True),
    "seagull": dict(body="#FFFFFF", belly="#F1F4F7", wing="#A9B6C4", head="#FFFFFF", beak="#F5C518",
                    legs="#F2A3A3", ring="#F5C518", tail=0.8, tips="#2E2F38", spot="#E8503F",
                    outline="#C9D3DD"),
    "owl": dict(body="#A8774A", belly="#EAD5B3", wing="#8A5E3A", head="#A8774A", beak="#5A4A3A",
                legs="#EAD5B3", tail=0.4, owl=True, chevrons="#A8774A"),
    "lark": dict(body="#B58E5E", belly="#F1E2C6", wing="#8E6A42", head="#B58E5E", beak="#7A6A55",
                 legs="#C9A27A", tail=0.9, crest=True, streaks="#8E6A42"),
}
OUTLINE = "#2B2D52"


def _tail(f):
    length = 45 * f["tail"]
    return (f'<path d="M72 112 L{72 - length:.0f} {96 - 6 * f["tail"]:.0f} L{72 - length:.0f} {128 + 4 * f["tail"]:.0f} Z" '
            f'fill="{f["wing"]}"/>')


def _legs(f):
    return "".join(
        f'<path d="M{x} 150v22m-7 4 7-4 7 4" fill="none" stroke="{f["legs"]}" stroke-width="5" stroke-linecap="round"/>'
        for x in (96, 114))


def _belly(f):
    shapes = [f'<ellipse cx="114" cy="128" rx="38" ry="26" fill="{f["belly"]}"/>']
    if "breast" in f:
        shapes.append(f'<ellipse cx="134" cy="112" rx="22" ry="20" fill="{f["breast"]}"/>')
    if "bars" in f:
        shapes += [f'<path d="M{x} {y}q8 3 16 0" fill="none" stroke="{f["bars"]}" stroke-width="3" stroke-linecap="round"/>'
                   for x, y in ((96, 122), (114, 118), (104, 132), (122, 130), (94, 140), (112, 143), (130, 140))]
    if "streaks" in f:
        shapes += [f'<path d="M{x} {y}l3 7" stroke="{f["streaks"]}" stroke-width="3" stroke-linecap="round"/>'
                   for x, y in ((124, 108), (134, 114), (116, 116), (128, 122), (140, 120))]
    if "chevrons" in f:
        shapes += [f'<path d="M{x - 5} {y}l5 5 5-5" fill="none" stroke="{f["chevrons"]}" stroke-width="3" stroke-linecap="round"/>'
                   for x, y in ((104, 120), (120, 118), (112, 132), (128, 130), (98, 140), (118, 144))]
    return "".join(shapes)


def _folded_wing(f):
    wing = f'<path d="M66 104c10-20 58-22 76 0-14 24-58 28-76 0z" fill="{f["wing"]}"/>'
    if "speculum" in f:
        wing += f'<path d="M100 112h22l-4 7h-20z" fill="{f["speculum"]}"/>'
    if "tips" in f:
        wing += f'<path d="M66 104l-10 4 12 6z" fill="{f["tips"]}"/>'
    return wing


def _raised_wing(f):
    wing = (f'<path d="M86 104C70 70 62 40 70 18c18 6 30 22 36 40 8-22 22-34 40-36-2 30-14 58-30 82z" fill="{f["wing"]}"/>'
            f'<path d="M80 60l14 8M84 38l12 14M124 44l-8 16M136 36l-12 22" stroke="{OUTLINE}" stroke-opacity=".18" '
            f'stroke-width="4" stroke-linecap="round"/>')
    if "tips" in f:
        wing += f'<path d="M70 18c8 2 14 6 18 12l-16 4zM146 22c-6 2-11 6-14 11l15 3z" fill="{f["tips"]}"/>'
    if "speculum" in f:
        wing += f'<path d="M96 80h24l-4 8H96z" fill="{f["speculum"]}"/>'
    return wing


def _head(f):
    if f.get("owl"):
        return (f'<path d="M118 52l6-18 12 14M162 48l4-18-14 10" fill="{f["head"]}"/>'
                f'<circle cx="142" cy="78" r="34" fill="{f["head"]}"/>'
                f'<ellipse cx="146" cy="80" rx="27" ry="24" fill="#F0DDBF"/>'
                + "".join(f'<circle cx="{x}" cy="76" r="10" fill="#FFFFFF"/><circle cx="{x}" cy="76" r="7" fill="#F29A1F"/>'
                          f'<circle cx="{x}" cy="76" r="4" fill="{OUTLINE}"/><circle cx="{x - 2}" cy="73" r="1.6" fill="#FFFFFF"/>'
                          for x in (134, 158))
                + f'<path d="M143 86l4 10 4-10z" fill="{f["beak"]}"/>')
    parts = []
    if f.get("crest"):
        parts.append(f'<path d="M132 54l-4-16 10 12 2-16 6 16z" fill="{f["head"]}"/>')
    parts.append(f'<circle cx="146" cy="80" r="30" fill="{f["head"]}"/>')
    if "collar" in f:
        parts.append(f'<path d="M124 100q22 12 44 0" fill="none" stroke="{f["collar"]}" stroke-width="5"/>')
    if f.get("flat_beak"):
        parts.append(f'<path d="M170 80h20q6 0 6 6t-6 6h-22z" fill="{f["beak"]}"/>')
    else:
        size = f.get("beak_size", 1.0)
        parts.append(f'<path d="M170 {76 - 2 * size:.0f}L{172 + 22 * size:.0f} 84 170 {92 + 2 * size:.0f}z" fill="{f["beak"]}"/>')
        if "spot" in f:
            parts.append(f'<circle cx="184" cy="87" r="2.6" fill="{f["spot"]}"/>')
    if "ring" in f:
        parts.append(f'<circle cx="156" cy="74" r="10" fill="{f["ring"]}"/>')
    parts.append(f'<circle cx="156" cy="74" r="8" fill="#FFFFFF"/><circle cx="158" cy="74" r="5" fill="{OUTLINE}"/>'
                 f'<circle cx="156.5" cy="72" r="1.7" fill="#FFFFFF"/>')
    parts.append('<ellipse cx="140" cy="92" rx="7" ry="4" fill="#FF8FA3" opacity=".45"/>')
    return "".join(parts)


def bird(f, wings_up):
    outline = f.get("outline")
    stroke = f' stroke="{outline}" stroke-width="3"' if outline else ""
    body = (f'<g{stroke}>{_tail(f)}<ellipse cx="104" cy="116" rx="56" ry="42" fill="{f["body"]}"/></g>'
            f'{_belly(f)}')
    wing = _raised_wing(f) if wings_up else _folded_wing(f)
    # A raised wing goes behind the head, a folded one lies over the body.
    inner = f"{wing}{_head(f)}" if wings_up else f"{_head(f)}{wing}"
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">{_legs(f)}{body}{inner}</svg>'



def _song(recording, times, out):
    inputs, pads = [], []
    for i in range(times):
        inputs += ["-i", str(recording)]
        pads.append(f"[{i}]apad=pad_dur={CALL_GAP if i < times - 1 else 0}[a{i}]")
    joined = "".join(f"[a{i}]" for i in range(times))
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", *inputs, "-filter_complex",
                    ";".join(pads) + f";{joined}concat=n={times}:v=0:a=1", str(out)], check=True)


def build(module):
    for kind, features in BIRDS.items():
        module.add_picture(kind, bird(features, False))
        module.add_picture(f"{kind}-flap", bird(features, True))
    recordings = packages.animal_sounds(module.project.cache)

    def make_songs(folder):
        for kind, (recording, times) in SONGS.items():
            _song(recordings[recording], times, folder / f"{kind}.ogg")

    songs = module.cached([recordings[r] for r, _ in SONGS.values()], make_songs)
    for kind in SONGS:
        module.add_sound(f"song-{kind}", songs / f"{kind}.ogg")
