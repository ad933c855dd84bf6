/*
 * Builds the word list by reading and parsing the JSON table anew on each call, with one filtered
 * loop behind both queries.
 */
#include "framework/WordTable.h"

#include "localization/I18n.h"
#include "platform/Json.h"

std::string Word::Name() const {
    return I18n::GetContentText("word." + id);
}

namespace {

std::vector<Word> Where(const std::function<bool(const std::string& group)>& isWanted) {
    std::vector<Word> words;
    for (const Json& row : Json::parse(Assets::ReadText("data/words/words.json"))) {
        const std::string group = row.at("group");
        if (!isWanted(group)) continue;
        // The sound is the one optional key; the others are read with at(), which needs them
        // present.
        const AudioClip sound =
            row.contains("sound") ? Sound(row.at("sound").get<std::string>()) : AudioClip();
        words.push_back({row.at("id"), group, Picture(row.at("picture")), sound});
    }
    return words;
}

}  // namespace

std::vector<Word> WordTable::InGroups(const std::vector<std::string>& groups) {
    // A group listed twice still gives each word once.
    return Where([&groups](const std::string& group) { return std::ranges::count(groups, group) > 0; });
}

std::vector<Word> WordTable::All() {
    return Where([](const std::string&) { return true; });
}
