"""Our films: three dances, three wordless tales, and one that shows how profiles work.

Each has the tune of its name, and a still as Picture("videos/<name>"). The dances and tales go into content
packs, and so does any MP4 put into films/<label>/; pictures/<its name>.svg is then its thumbnail.
"""
import math
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from content import film as film_library
from content.film import Film

BEAT = 0.5
INK, SUN, TEAL = "#2B2D52", "#FFC533", "#2EC4B6"


# The mascot


def puppet(project, pose):
    """Draws the mascot, feet on the origin, in `pose(time)`: angles in degrees, arms from hanging to raised."""
    parts = project.picture_svg("mascot/kuvo").split(">", 1)[1].rsplit("</svg>", 1)[0]

    def part(names, angle=0, x=0, y=0):
        return (
            f'<g transform="rotate({angle:.1f} {x} {y})">'
            + "".join(f'<use href="#{n}"/>' for n in names.split())
            + "</g>"
        )

    def draw(time):
        p = dict.fromkeys(
            ("left", "right", "left_leg", "right_leg", "head", "lean", "jump", "step", "squash"), 0
        )
        p |= pose(time)
        sway = math.sin(time * 2 * math.pi)
        blink = 0.15 if time % 3.1 < 0.12 else 1
        face = (
            part("left-ear", 4 * sway, 90, 95)
            + part("right-ear", -4 * sway, 210, 95)
            + part("hair head nose mouth")
        )
        face += f'<use href="#eyes" transform="translate(0 {136 * (1 - blink):.1f}) scale(1 {blink})"/>'
        body = part("cape", 3 * sway, 150, 208) + part("tail", 8 * sway, 192, 300)
        body += (
            part("left-leg", p["left_leg"], 128, 312)
            + part("right-leg", -p["right_leg"], 172, 312)
            + part("body")
        )
        body += f'<g transform="rotate({p["head"]:.1f} 150 200)">{face}</g>'
        body += part("left-hand", p["left"], 112, 232)
        body += f'<g transform="translate(300 0) scale(-1 1)">{part("left-hand", p["right"], 112, 232)}</g>'
        place = f'translate({p["step"]:.1f} {-p["jump"]:.1f}) rotate({p["lean"]:.1f})'
        place += f' scale({1 + p["squash"]:.3f} {1 - p["squash"]:.3f}) translate(-150 -370)'
        shadow = f'<ellipse cx="{p["step"]:.1f}" rx="{95 - p["jump"] / 3:.1f}" ry="13" fill="{INK}" opacity=".13"/>'
        return f'<defs>{parts}</defs>{shadow}<g transform="{place}">{body}</g>'

    return draw


def swing(time, beats=2):
    return math.sin(2 * math.pi * time / (beats * BEAT))


def stand(t):
    return {"head": 3 * swing(t, 6), "squash": 0.01 * swing(t, 4)}


def walk(t):
    s = swing(t, 1)
    return {"left_leg": 16 * s, "right_leg": -16 * s, "left": 18 * s, "right": -18 * s, "jump": 8 * abs(s)}


def wave(t):
    return {"right": 75 + 22 * swing(t, 1), "head": -6}


def hold(t):
    return stand(t) | {"right": 70}


def wonder(t):
    return {"head": 12 * swing(t, 6), "left": 35, "right": 35}


def bounce(t):
    up = abs(swing(t))
    return {
        "jump": 50 * up,
        "squash": 0.08 - 0.12 * up,
        "left": 90 * up,
        "right": 90 * up,
        "left_leg": 14 * up,
        "right_leg": 14 * up,
    }


def sway(t):
    s = swing(t, 4)
    return {"lean": 11 * s, "head": 9 * s, "left": 70 + 30 * s, "right": 70 - 30 * s}


def march(t):
    s = swing(t)
    return {
        "left_leg": 45 * max(s, 0),
        "right_leg": 45 * max(-s, 0),
        "left": 40 - 45 * s,
        "right": 40 + 45 * s,
        "lean": 6 * s,
    }


def side_step(t):
    return walk(t) | {"step": 130 * swing(t, 8), "left": 55, "right": 55, "head": 8 * swing(t)}


def flap(t):
    arms = 45 + 45 * swing(t, 1)
    return {"left": arms, "right": arms, "squash": 0.07 * swing(t)}


def robot(t):
    a, b = (math.tanh(5 * swing(t + shift, 4)) for shift in (0, BEAT))
    return {"left": 50 + 45 * a, "right": 50 + 45 * b, "head": 10 * a, "step": 26 * b}


def routine(*steps):
    """A pose that follows (start time, move) steps, blending from each move into the next."""

    def pose(time):
        index = max(i for i, (start, _) in enumerate(steps) if start <= time)
        now, before = steps[index][1](time), steps[max(index - 1, 0)][1](time)
        mix = film_library.ease(min((time - steps[index][0]) / 0.3, 1))
        return {key: before.get(key, 0) * (1 - mix) + now.get(key, 0) * mix for key in now | before}

    return pose


def kuvo(film, *steps, **state):
    return film.add(puppet(film.project, routine(*steps)), **state)


# Scenery


def landscape(film, sky, far, near, **state):
    return film.shape(
        f'<rect width="1280" height="720" fill="{sky}"/>'
        f'<path d="M0 480q200-90 440-20t460-20 380 10v270H0z" fill="{far}"/>'
        f'<path d="M0 570q300-60 640-24t640-16v190H0z" fill="{near}"/>',
        x=0, y=0, **state,
    )  # fmt: skip


def cloud(film, colour="#fff", **state):
    return film.shape(
        f'<path d="M-90 30a32 32 0 0 1 4-64 52 52 0 0 1 96-18 40 40 0 0 1 64 22 31 31 0 0 1 10 60z" fill="{colour}"/>',
        **state,
    )


def meadow(film):
    landscape(film, "#BFE6FF", "#BFE8A8", "#93D879")
    cloud(film, x=180, y=130).to(0, film.seconds, x=330)
    cloud(film, x=980, y=190, scale=0.7).to(0, film.seconds, x=880)


def rain(film, width, height, **state):
    def draw(time):
        drops = (
            (x, (x * 7.3 + x * x * 0.11 + time * 520) % height) for x in range(-width // 2, width // 2, 26)
        )
        path = "".join(f"M{x} {y:.0f}v24" for x, y in drops)
        return f'<path d="{path}" stroke="#3D9BFF" stroke-width="6" stroke-linecap="round"/>'

    return film.add(draw, **state)


def starry_sky(film):
    def draw(time):
        stars = ((i * 397 % 1280, 20 + i * i * 53 % 400, 3.5 + 2 * math.sin(3 * time + i)) for i in range(44))
        return "".join(f'<circle cx="{x}" cy="{y}" r="{r:.1f}" fill="#FFF6E0"/>' for x, y, r in stars)

    film.add(draw, x=0, y=0)


def pop(film, picture, size, start, end=None, **state):
    actor = (
        film.picture(picture, size, scale=0, **state)
        .to(start, 0.35, scale=1.15)
        .to(start + 0.35, 0.15, scale=1)
    )
    return actor.to(end, 0.3, scale=0) if end else actor


# Dances


def dance(film, friends, moves):
    for x, friend in zip((200, 1080), friends):
        film.picture(f"emoji/{friend}", 190, x=x, y=560, flip=-1 if x < 640 else 1).hop(2, 22, 45).sway(
            "angle", 0, 24, 8, 2
        )
    for index in range(10):
        x, start = (330, 950)[index % 2], 2 + 2 * index
        note = film.picture("emoji/musical-note", 70, x=x, y=430, opacity=0).sway("x", 0, 24, 24, 1.5)
        note.to(start, 0.3, opacity=1).to(start, 2.5, y=130).to(start + 1.8, 0.7, opacity=0)
    kuvo(film, (0, wave), *((2 + 4 * i, move) for i, move in enumerate(moves)), (22, wave), y=660, scale=1.4)


def hop(film):
    meadow(film)
    dance(film, ("rabbit", "frog"), (march, bounce, side_step, flap, bounce))


def beach(film):
    landscape(film, "#CFF3FF", "#5CC3F2", "#FFE3A6")
    film.picture("emoji/sun", 170, x=1120, y=120).to(0, 24, angle=120)
    film.picture("emoji/palm-tree", 380, x=130, y=380)
    film.picture("emoji/sailboat", 110, x=1100, y=410).to(0, 24, x=880).sway("angle", 0, 24, 5, 2)
    dance(film, ("crab", "flamingo"), (sway, side_step, flap, sway, bounce))


def space(film):
    landscape(film, "#34366B", "#7B6FC0", "#B4A8E8")
    starry_sky(film)
    film.picture("emoji/ringed-planet", 190, x=1090, y=140).sway("angle", 0, 24, 6, 8)
    film.picture("emoji/rocket", 130, x=-100, y=420).to(4, 10, x=520, y=-120)
    dance(film, ("robot", "alien-monster"), (robot, march, side_step, robot, bounce))


# Tales


def seed(film):
    """Kuvo plants a seed and waits. Rain and sun make a sunflower, which brings new friends."""
    meadow(film)
    film.picture("emoji/sun-with-face", 200, x=1090, y=-140).to(11.5, 1.5, y=130).sway("angle", 12, 26, 8, 3)
    rain(film, 240, 420, x=800, y=170, opacity=0).to(7, 0.5, opacity=1).to(11, 0.5, opacity=0)
    cloud(film, "#9FB2CF", x=1500, y=160, scale=1.7).to(5.5, 1.5, x=800).to(11.4, 2, x=-300)
    film.picture("emoji/chestnut", 60, x=10, y=480).to(0, 3, x=630).to(3.5, 1, x=800).to(3.5, 0.5, y=390).to(
        4, 0.7, y=630, scale=0.6
    )
    film.picture("emoji/seedling", 130, x=800, y=620, scale=0).to(12.5, 1.5, scale=1, y=555).to(
        15.5, 1, scale=0, y=600
    )
    film.picture("emoji/sunflower", 440, x=800, y=610, scale=0).to(15, 3, scale=1, y=405).sway(
        "angle", 18, 26, 3, 2
    )
    film.shape('<path d="M-90 30q90-110 180 0z" fill="#A56A35"/>', x=800, y=635)
    film.picture("emoji/honeybee", 100, x=1400, y=200).to(18, 2, x=1010, y=330).sway("y", 0, 26, 22, 1)
    film.picture("emoji/butterfly", 110, x=-100, y=100).to(18.5, 2.5, x=640, y=150).sway("y", 0, 26, 26, 1.3)
    kuvo(
        film,
        (0, walk),
        (3, hold),
        (4, stand),
        (5, wonder),
        (13, stand),
        (18, bounce),
        (23, wave),
        x=-140,
        y=660,
    ).to(0, 3, x=480)
    pop(film, "emoji/red-question-mark", 80, 5, 7, x=480, y=240)


def umbrella(film):
    """Three friends are caught in the rain. There is room for all under Kuvo's umbrella."""
    meadow(film)
    film.picture("emoji/rainbow", 560, x=1040, y=250, opacity=0).to(16, 2, opacity=1)
    film.shape('<rect width="1280" height="720" fill="#53608C"/>', x=0, y=0, opacity=0).to(
        0, 2, opacity=0.35
    ).to(15, 2, opacity=0)
    for x in (-640, 640):
        rain(film, 640, 660, x=640 + x * 0.85, y=40, opacity=0).to(1, 1, opacity=1).to(14.5, 1, opacity=0)
    for x in (160, 640, 1120):
        cloud(film, "#8395B8", x=x, y=-150, scale=2.4).to(0, 1.5, y=50).to(15, 2, y=-200)
    canopy = '<path d="M0-150v330" stroke="#2B2D52" stroke-width="9" stroke-linecap="round"/>'
    canopy += '<path d="M-270 0a270 170 0 0 1 540 0q-90-50-180 0-90-50-180 0-90-50-180 0z" fill="#FF6FA8"/>'
    canopy += f'<path d="M0-170Q90-120 90 0q-90-50-180 0Q-90-120 0-170z" fill="{SUN}"/>'
    film.shape(canopy, x=655, y=480, scale=0).to(2.5, 0.7, scale=1, y=320).to(17, 0.7, scale=0, y=480)
    kuvo(film, (0, stand), (1, wonder), (2.5, hold), (17.5, bounce), (22, wave), x=560, y=640, scale=0.85)
    for friend, start, origin, place in (
        ("hedgehog", 4, 1400, 830),
        ("mouse", 8, -120, 440),
        ("rabbit", 11, 1400, 710),
    ):
        actor = film.picture(f"emoji/{friend}", 135, x=origin, y=600, flip=1 if origin > 0 else -1)
        actor.to(start, 2.5, x=place).hop(start, start + 2.5, 28).hop(18, 22, 60)
        pop(film, "emoji/red-heart", 54, start + 2.5, start + 4, x=place, y=500)


def star(film):
    """A little star falls out of the sky. Kuvo's balloon carries it home."""
    landscape(film, "#34366B", "#3F6B78", "#4F8F78")
    starry_sky(film)
    film.picture("emoji/full-moon-face", 190, x=1090, y=140).sway("angle", 20, 24, 10, 1)
    film.picture("emoji/evergreen-tree", 330, x=130, y=430)
    film.picture("emoji/owl", 90, x=140, y=450).hop(20, 23, 14)
    balloon = pop(film, "emoji/balloon", 190, 12, x=600, y=400).to(13.2, 1.3, x=770, y=490)
    balloon.to(15, 5, x=850, y=50).to(20, 2, y=-200).sway("x", 15, 20, 22, 2.5)
    face = '<circle cx="-13" cy="4" r="5"/><circle cx="13" cy="4" r="5"/>'
    little = film.picture("emoji/star", 130, x=860, y=150)
    shape = little.draw(0)
    little.draw = (
        lambda t: shape
        + f'<g fill="{INK}">{face}</g><path d="M-9 20q9 {-9 if 4 < t < 14.5 else 11} 18 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    )
    little.sway("angle", 2, 4, 14, 0.5).to(4, 2, x=780, y=600, angle=360).hop(7, 8, 70, 1).hop(
        8.5, 9.5, 120, 1
    )
    little.to(15, 5, x=860, y=160).sway("x", 15, 20, 22, 2.5).sway("scale", 20, 24, 0.15, 1)
    kuvo(film, (0, stand), (6, walk), (8, wonder), (11, hold), (15, wave), (20, bounce), x=330, y=660).to(
        6, 2, x=470
    )
    pop(film, "emoji/light-bulb", 90, 10.5, 12.5, x=470, y=230)
    pop(film, "emoji/sparkles", 110, 20, x=750, y=110)


# Profiles


def panel(film, width, height, colour, start, end=None, **state):
    box = f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" rx="{min(height / 2, 36)}" fill="{colour}"/>'
    actor = film.shape(box, scale=0, **state).to(start, 0.4, scale=1)
    return actor.to(end, 0.3, scale=0) if end else actor


def profiles(film):
    """A finger adds a profile, picks an avatar and types a name; the games played then fill its statistics."""
    meadow(film)
    kuvo(film, (0, wave), (2, stand), (16, bounce), x=200, y=660)
    panel(film, 780, 560, "#FFF6E0", 0, x=820)
    panel(film, 220, 220, TEAL, 0.6, 3, x=820)
    pop(film, "ui/plus", 130, 0.6, 3, x=820)
    for index, animal in enumerate(("panda", "fox", "lion", "frog")):
        x = 550 + 180 * index
        if animal != "fox":
            pop(film, f"emoji/{animal}", 140, 3.3 + 0.1 * index, 6, x=x)
    pop(film, "emoji/fox", 140, 3.4, x=730).to(6, 0.8, x=560, y=190)
    panel(film, 420, 100, "#fff", 6.5, x=890, y=190)
    for index, letter in enumerate("Mia"):
        text = f'<text font-family="Andika" font-weight="bold" font-size="68" text-anchor="middle" fill="{INK}">{letter}</text>'
        film.shape(text, x=(745, 786, 817)[index], y=213, scale=0).to(7.4 + 0.5 * index, 0.15, scale=1)
    panel(film, 220, 130, "#3FB950", 9, 11, x=820, y=450)
    pop(film, "ui/check", 100, 9, 11, x=820, y=450)
    for index, (game, stars) in enumerate((("puzzle-piece", 5), ("abacus", 3), ("open-book", 4))):
        y, start = 335 + 110 * index, 11.5 + 1.8 * index
        panel(film, 680, 94, "#fff", start, x=820, y=y)
        pop(film, f"emoji/{game}", 70, start, x=550, y=y)
        for count in range(stars):
            pop(film, "emoji/star", 62, start + 0.4 + 0.2 * count, x=720 + 90 * count, y=y)
    hand = film.picture("emoji/backhand-index-pointing-up", 150, x=1100, y=850)
    for time, x, y in ((2.6, 820, 360), (5.5, 730, 370), (7.1, 980, 190), (10.6, 820, 450)):
        hand.to(time - 0.9, 0.8, x=x + 20, y=y + 70).to(time, 0.15, scale=0.82).to(time + 0.15, 0.15, scale=1)
    hand.to(11.2, 0.8, y=850)


DANCES, TALES = "KuvoDanceVideos", "FolkloreVideos"

# Each film's script, its length and the moment of its still, in seconds, and its pack's label.
FILMS = [
    (hop, 24, 6.75, DANCES),
    (beach, 24, 4.5, DANCES),
    (space, 24, 4.3, DANCES),
    (seed, 26, 22.25, TALES),
    (umbrella, 24, 14, TALES),
    (star, 24, 16.6, TALES),
    (profiles, 20, 4.4, None),
]


def stage(module, script, seconds):
    film = Film(module.project, seconds)
    script(film)
    return film


def build(module):
    module.add_picture("profiles-results", stage(module, profiles, 20).frame(19))
    for script, seconds, moment, _ in FILMS:
        module.add_picture(script.__name__, stage(module, script, seconds).frame(moment))


def finish(module):
    project = module.project

    def render(script, seconds, _, label):
        name = script.__name__
        music = project.output.root / f"sounds/videos/{name}.ogg"
        inputs = [Path(film_library.__file__), music, project.picture_svg(f"videos/{name}")]
        folder = module.cached(
            inputs, lambda folder: stage(module, script, seconds).render(music, folder / "film.mp4")
        )
        return name, folder / "film.mp4", label

    with ThreadPoolExecutor(len(FILMS)) as pool:
        for name, file, label in pool.map(lambda entry: render(*entry), FILMS):
            if label:
                module.add_packed_file(name, file, [label])
            else:
                project.output.link(f"data/videos/{name}.mp4", file)
    for file in sorted(module.path.glob("films/*/*.mp4")):
        module.add_packed_file(file.stem, file, [file.parent.name])
