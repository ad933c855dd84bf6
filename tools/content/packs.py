"""The labelled packs of a content store, and its catalogue.

An edition with several languages has the first one built in. In the others, the speech of a module with
labels is one pack: a line of JSON that lists [key, bytes, seconds, words] for each clip, then the clips.
Any other asset, such as a video, is a pack by itself.
"""
import hashlib
import json

from .languages import EDITIONS

LEVEL_LABELS = ["Egg", "Chick", "Chicken", "BookChicken"]
STARTER_LABEL = "FreeGame"


def write(project):
    entries = [_file_pack(project, *packed) for packed in project.packed_files]
    labels = _labels_by_module(project)
    for edition, languages in EDITIONS.items():
        for language in languages[1:]:
            if edition in project.editions:
                _write_speech(project, edition, language, labels)
            listing = project.output.root / f"packs/{language}.json"
            entries += json.loads(listing.read_text()) if listing.exists() else []
    project.output.write("packs/catalogue.json", {"packs": entries})


def _labels_by_module(project):
    """A game's pack has its tiles' labels. A shared module's has those of every game."""
    games = {}
    for module in project.modules.values():
        if (module.path / "tiles.json").exists():
            record = module.read_json("tiles.json")
            tiles = [record | tile for tile in record.get("tiles", [{}])]
            if labels := sorted({label for tile in tiles for label in tile.get("labels", [])}):
                games[module.name] = labels + LEVEL_LABELS
    everything = sorted({STARTER_LABEL}.union(*games.values()))
    return {
        name: games.get(name, []) + (everything if module.is_shared else []) + module.labels
        for name, module in project.modules.items()
    }


def _write_speech(project, edition, language, labels):
    keys_by_module, built_in = {}, []
    for key, (_, seconds) in project.speech_clips[language].items():
        line = project.speech[language][key]
        if labels[line.module]:
            keys_by_module.setdefault(line.module, []).append(key)
        if not labels[line.module] or project.modules[line.module].is_built_in:
            built_in.append(f"{key}\tspeech/{language}/{key}.ogg\t{seconds}\t{line.text}\n")
    project.output.write(f"speech/{language}.built-in.tsv", "".join(built_in), edition)

    entries = []
    for module, keys in sorted(keys_by_module.items()):
        language_name = project.modules["editions"].read_json("languages.json")[language]["name"]
        data = _speech_pack(project, language, keys)
        entries.append(
            _place(project, f"{module}.{language}.pack", data, [*labels[module], language_name], edition)
        )
    project.output.write(
        f"packs/{language}.json", [entry | {"language": language} for entry in entries], edition
    )


def _speech_pack(project, language, keys):
    clips = project.speech_clips[language]
    sounds = [clips[key][0].read_bytes() for key in keys]
    table = [
        [key, len(sound), clips[key][1], project.speech[language][key].text]
        for key, sound in zip(keys, sounds)
    ]
    return json.dumps(table).encode() + b"\n" + b"".join(sounds)


def _file_pack(project, name, file, labels):
    return _place(project, f"{name}{file.suffix}", file.read_bytes(), labels) | {"asset": name}


def _place(project, file, data, labels, scope=None):
    project.output.write(f"packs/{file}", data, scope)
    return {"file": file, "size": len(data), "sha256": hashlib.sha256(data).hexdigest(), "labels": labels}
