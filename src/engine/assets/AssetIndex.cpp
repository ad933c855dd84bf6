/*
 * Loads tab-separated tables into maps and answers lookups from them. Pictures and sounds are read
 * once, on construction, while the speech table is replaced with each choice of language. Finding
 * is silent; callers that want a failure logged pass it on to ReportMissing.
 */
#include "engine/assets/AssetIndex.h"

#include <charconv>
#include <fstream>

#include "engine/core/Log.h"

namespace {

using Row = std::array<std::string_view, 4>;

// A table that cannot be opened yields no rows, and so an empty map. The cells are views into the
// current line and die with it, so `take` must copy what it keeps.
void ForEachRow(const std::filesystem::path& table, const std::function<void(const Row&)>& take) {
    std::ifstream file(table);
    for (std::string line; std::getline(file, line);) {
        Row row;
        std::string_view rest = line;
        for (std::string_view& cell : row) {
            cell = rest.substr(0, rest.find('\t'));
            // Skips the cell and its tab. The last cell has no tab after it, hence the limit;
            // cells that a short line lacks come out empty.
            rest.remove_prefix(std::min(rest.size(), cell.size() + 1));
        }
        take(row);
    }
}

float Number(std::string_view cell) {
    float value = 0;
    // On text that is no number this leaves `value` at 0.
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return value;
}

template <class Table>
const typename Table::mapped_type* Lookup(const Table& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

AssetIndex::AssetIndex(std::filesystem::path contentFolder) : folder(std::move(contentFolder)) {
    ForEachRow(folder / "pictures.tsv", [this](const Row& row) {
        pictures[std::string(row[0])] = {std::string(row[1]), {Number(row[2]), Number(row[3])}};
    });
    sounds = ReadClips("sounds.tsv");
}

AssetIndex::ClipTable AssetIndex::ReadClips(const std::string& table) const {
    ClipTable clips;
    ForEachRow(folder / table, [&](const Row& row) {
        clips[std::string(row[0])] = {folder / row[1], Number(row[2]), std::string(row[3])};
    });
    return clips;
}

void AssetIndex::ReadSpeech(const std::string& code, bool builtInOnly) {
    language = code;
    // Replaces the whole table, mounted clips included. For "en" it reads speech/en.tsv, or
    // speech/en.built-in.tsv.
    speech = ReadClips("speech/" + code + (builtInOnly ? ".built-in.tsv" : ".tsv"));
}

const AssetIndex::PictureFile* AssetIndex::FindPicture(std::string_view name) const {
    // "module/file#id" is looked up as "module/file", since the table lists whole files.
    return Lookup(pictures, std::string(name.substr(0, name.find('#'))));
}

const Assets::ClipFile* AssetIndex::FindSound(const std::string& name) const {
    return Lookup(sounds, name);
}

const Assets::ClipFile* AssetIndex::FindSpeech(const std::string& key) const {
    return Lookup(speech, key);
}

void AssetIndex::ReportMissing(std::string_view kind, std::string_view name) {
    // The language is part of the text, so a gap is logged again after a change of language.
    const auto [line, isNew] = reported.insert(fmt::format("missing {} '{}' ({})", kind, name, language));
    if (isNew) Log::Problem("{}", *line);
}
