#include "framework/WordTable.h"

#include "localization/I18n.h"
#include "platform/Json.h"

std::string Word::Name() const {
    return I18n::GetContentText("word." + id);
}

std::vector<Word> WordTable::InGroups(const std::vector<std::string>& groups) {
    std::vector<Word> words;
    for (const Json& row : Json::parse(Assets::ReadText("data/words/words.json"))) {
        const std::string group = row.at("group");
        if (std::ranges::count(groups, group) == 0) continue;
        const AudioClip sound =
            row.contains("sound") ? Sound(row.at("sound").get<std::string>()) : AudioClip();
        words.push_back({row.at("id"), group, Picture(row.at("picture")), sound});
    }
    return words;
}
