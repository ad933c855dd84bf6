/*
 * Loads the replacement tables from JSON under data/scripts. The LoadAttributes overloads share
 * the template Load, where the entry's type selects the matching Read. Entries keep the order of
 * the file, which matters because the converters apply them one after another.
 */
#include "localization/scripts/CharacterAttributes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "platform/Json.h"

namespace Kuvo::Localization {
namespace {

void Read(const Json& json, CharacterAttributesTamil& entry) {
    // The combinations and the hexadecimal value must be present, though the value may be an empty
    // string; without either key the whole table fails to load.
    entry = {json.value("Character", ""), json.at("CharacterCombinations"), json.at("CharacterHexValue"),
             json.value("CharName", "")};
}

void Read(const Json& json, CharacterAttributesHindi& entry) {
    // The cast selects the overload for the shared fields; without it this function would call
    // itself for ever.
    Read(json, static_cast<CharacterAttributesTamil&>(entry));
    entry.Append = json.value("Append", false);
    entry.AppendBefore = json.value("AppendBefore", false);
    entry.AppendFirst = json.value("AppendFirst", false);
    entry.AppendStart = json.value("AppendStart", false);
    entry.CharacterHexValue2 = json.value("CharacterHexValue2", "");
    entry.CharRetain = json.value("CharRetain", "");
    entry.CharRetain2 = json.value("CharRetain2", "");
}

void Read(const Json& json, CharacterAttributesKannada& entry) {
    Read(json, static_cast<CharacterAttributesTamil&>(entry));
    entry.appends[0] = json.value("Append", false);
    // For n = 2 this fills appends[1] and glyphs[0]; for n = 5, appends[4] and glyphs[3].
    for (int n = 2; n <= 5; ++n) {
        entry.appends[n - 1] = json.value(fmt::format("Append{}", n), false);
        entry.glyphs[n - 2] = json.value(fmt::format("CharacterHexValue{}", n), "");
    }
}

template <class Entry>
bool Load(const std::string& fileName, std::vector<Entry>& table) {
    const auto text = Assets::TryReadText("data/scripts/" + fileName + ".json");
    if (!text) {
        Log::Error("Failed to load {}", fileName);
        return false;
    }
    try {
        // Entries gather in a local vector, so a failure halfway leaves the caller's table as it
        // was.
        std::vector<Entry> entries;
        for (const Json& json : Json::parse(*text).get<std::vector<Json>>())
            Read(json, entries.emplace_back());
        table = std::move(entries);
        return true;
    } catch (const Json::exception&) {
        Log::Error("Failed to deserialize languague data");
        return false;
    }
}

}  // namespace

bool LoadAttributes(const std::string& fileName, std::vector<CharacterAttributesTamil>& table) {
    return Load(fileName, table);
}

bool LoadAttributes(const std::string& fileName, std::vector<CharacterAttributesHindi>& table) {
    return Load(fileName, table);
}

bool LoadAttributes(const std::string& fileName, std::vector<CharacterAttributesKannada>& table) {
    return Load(fileName, table);
}

}  // namespace Kuvo::Localization
