"""Writes editions/<Edition>.json: the edition's record, its alphabets, and the games' tiles.

README.md in this folder describes the sources.
"""
import json

from content import EDITIONS, LANGUAGES, ContentError

LEVELS = range(4)
RATINGS_PER_LEVEL = 250
REQUIRED = {"id", "scene", "column", "rating"}
OPTIONAL = set(
    "levels order subject keywords icon previews shots icons languages exceptLanguages labels text groups flags".split()
)
# Shows the first round, a move in it, and a later round. Taps land where answers are usually found.
SHOTS = ["wait 6", "shot", "tap 640 420", "wait 1", "shot", "wait 20", "shot"]
FLAGS = set(
    "isNew hasUpdate isComingSoon hasMenuBackgroundSound disableGameSuggestion scoreCheckMark requiresProfile"
    " isSecretGame".split()
)


def finish(module):
    defaults = module.read_json("defaults.json")
    columns = {column["id"]: column for column in defaults["columns"]}
    games = read_games(module.project, columns)
    for name, codes in EDITIONS.items():
        record = defaults | module.read_json(f"records/{name}.json")
        offered = [game for game in games if set(game["languages"]) & set(codes)]
        check_menu_texts(module.project, name, codes[0], offered)
        record |= {
            "menuTextLocalizationFile": codes[0],
            "games": [with_previews(module.project, game, name, codes) for game in offered],
            "columns": [fill_column(column, offered) for column in columns.values()],
            "languages": [describe_language(module, code, offered) for code in codes],
        }
        module.project.output.write(f"editions/{name}.json", record)


def with_previews(project, game, edition, codes):
    """The game's record for one edition, with the shots of its screens in each language that has them."""
    game = dict(game)
    module, shots = game.pop("_module"), game.pop("_shots")
    if shots is None:
        return game
    shown = [code for code in codes if code in game["languages"]]
    found = {code: project.previews.find(module, game, shots, edition, code) for code in shown}
    overrides = {own["language"]: own for own in game["overrides"]}
    for code, previews in found.items():
        if code == codes[0] and previews:
            game["previews"] = previews
        if previews and (code in overrides or code != codes[0]):
            own = {"language": code, "icon": None, "isNew": "isNew" in game["flags"]}
            overrides[code] = overrides.get(code, own) | {"previews": previews}
    game["overrides"] = list(overrides.values())
    return game


def read_games(project, columns):
    games = {}
    for module in project.modules.values():
        if not (module.path / "tiles.json").exists():
            continue
        shared = module.read_json("tiles.json")
        for own in shared.pop("tiles", [{}]):
            try:
                game = complete_tile(module, shared | own, columns)
                if games.setdefault(game["id"], game) is not game:
                    raise ContentError(f"another tile has the id '{game['id']}'")
            except ContentError as error:
                raise ContentError(f"{module.path / 'tiles.json'}: {error}") from None
    return sorted(games.values(), key=lambda game: game["order"])


def complete_tile(module, tile, columns):
    refuse("missing", REQUIRED - tile.keys())
    refuse("unknown field", tile.keys() - REQUIRED - OPTIONAL)
    refuse("unknown column", {tile["column"]} - columns.keys())
    icon = tile.get("icon", f"{module.name}/tile")
    stem = tile.get("text", module.name)
    defaults = {
        "levels": [tile["rating"] // RATINGS_PER_LEVEL],
        "order": 50,
        "subject": columns[tile["column"]]["subject"],
        "icon": icon,
        "secretIcon": "menu/secret",
        "previews": [icon],
        "title": f"{stem}.title",
        "description": f"{stem}.description",
        "languages": module.languages,
        "icons": {},
        "groups": {},
        **{field: [] for field in ("exceptLanguages", "keywords", "labels", "flags")},
    }
    game = defaults | tile
    # A tile with pictures of its own keeps them; a tile that cannot open has no screens.
    shots = None if "previews" in tile or "isComingSoon" in game["flags"] else game.pop("shots", SHOTS)
    game.pop("shots", None)
    check_tile(module.project, game)
    game["languages"] = [code for code in game["languages"] if code not in game["exceptLanguages"]]
    game["overrides"] = [
        {"language": code, "icon": own, "isNew": "isNew" in game["flags"], "previews": [own, *game["previews"][1:]]}
        for code, own in game["icons"].items()
    ]
    return game | {"_module": module, "_shots": shots}


def check_tile(project, game):
    refuse("rating out of range", {game["rating"]} - set(range(len(LEVELS) * RATINGS_PER_LEVEL)))
    refuse("unknown level", set(game["levels"]) - set(LEVELS))
    refuse("unknown flag", set(game["flags"]) - FLAGS)
    refuse("unknown language", {*game["languages"], *game["exceptLanguages"], *game["icons"]} - set(LANGUAGES))
    pictures = {game["icon"], *game["previews"], *game["icons"].values()}
    refuse("no picture", {name for name in pictures if not project.has_picture(name)})
    refuse("no text", {key for key in (game["title"], game["description"], *game["groups"].values()) if key not in project.texts})


def check_menu_texts(project, edition, menu, games):
    """The menu reads every game's title, description and group names in its own language."""
    keys = {key for game in games for key in (game["title"], game["description"], *game["groups"].values())}
    refuse(f"no text in '{menu}', the menu language of {edition}", keys - project.texts[menu].keys())


def refuse(what, names):
    if names:
        raise ContentError(f"{what}: {', '.join(sorted(map(str, names)))}")


def fill_column(column, games):
    own = [game for game in games if game["column"] == column["id"]]
    entries = [{"level": level, "games": [game["id"] for game in own if level in game["levels"]]} for level in LEVELS]
    return column | {"levels": [entry for entry in entries if entry["games"]]}


def describe_language(module, code, games):
    alphabet = json.loads((module.project.output.root / f"data/alphabets/{code}.json").read_text(encoding="utf-8"))
    shown = [game["id"] for game in games if code in game["languages"]]
    return {"code": code, "volume": 1, "font": "Andika", **module.read_json("languages.json")[code], **alphabet, "games": shown}
