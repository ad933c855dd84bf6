/*
 * Answers what a game shows in a given language, where the first entry for that language can
 * override the game's general values.
 */
#include "localization/catalogue/GameSettings.h"

bool GameSettings::IsNewGame(AppLocaleLanguage language) const {
    for (const auto& own : languageSpecificSettings) {
        // The entry decides alone: its false hides a true isNew of the game.
        if (own.language == language) return own.isNew;
    }
    return isNew;
}

std::string GameSettings::GetGroupTitle(std::string_view groupId) const {
    for (const auto& group : groupTitles) {
        if (group.Key == groupId) return group.Value;
    }
    return "";
}

Picture GameSettings::GetIcon(AppLocaleLanguage language, bool isLocked) const {
    for (const auto& own : languageSpecificSettings) {
        // An entry without an icon does not end the search for one.
        if (own.language == language && own.icon) return own.icon;
    }
    return isLocked ? secretIcon : icon;
}

std::vector<Picture> GameSettings::GetPreviewIcons(AppLocaleLanguage language, bool isLocked) const {
    if (isLocked) return {secretIcon};
    for (const auto& own : languageSpecificSettings) {
        if (own.language == language && !own.previewIcons.empty()) return own.previewIcons;
    }
    return previewIcons;
}

std::string GameSettings::DescribeKeywords() const {
    std::string names;
    // The enum's value is the index into KEYWORD_NAMES, so both lists must keep the same order.
    for (const Keywords keyword : keywords)
        names.append(KEYWORD_NAMES[static_cast<int>(keyword)]).append(", ");
    return names;
}
