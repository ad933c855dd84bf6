#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Picture.h"
#include "localization/AppLocale.h"

enum class GameSubjects { math, language, environment, logic, folklore, comingSoon };

// clang-format off
enum class Keywords {
    numbers, fun, motorics, counting, colours, words, shapes, faceParts, emotions, alphabet, nature,
    flowers, puzzle, poems, addition, sizes, writing, christmas, birds, memory, clock, thermometer,
    measuring, subtraction, summer, animals, leaves, sorting, diwali, reading, creativity,
};

inline constexpr std::array<std::string_view, 31> KEYWORD_NAMES = {
    "numbers", "fun", "motorics", "counting", "colours", "words", "shapes", "faceParts", "emotions",
    "alphabet", "nature", "flowers", "puzzle", "poems", "addition", "sizes", "writing", "christmas",
    "birds", "memory", "clock", "thermometer", "measuring", "subtraction", "summer", "animals", "leaves",
    "sorting", "diwali", "reading", "creativity",
};
// clang-format on

namespace Kuvo::Models {

template <class K, class V>
struct KeyValuePair {
    K Key;
    V Value;
};

}  // namespace Kuvo::Models

// What a game shows differently in one content language.
struct GameSettingsLanguageSettings {
    AppLocaleLanguage language = AppLocaleLanguage::None;
    bool isNew = false;
    Picture icon;
    std::vector<Picture> previewIcons;
};

// One game of the catalogue. Records are shared by address: two are the same game only when they are
// the same object.
struct GameSettings {
    static constexpr int RATINGS_PER_LEVEL = 250;

    std::string gameName;
    std::string sceneName;
    std::string productId;
    std::string iosDescription;
    Picture icon;
    std::vector<Picture> previewIcons;
    bool hasUpdate = false;
    bool isNew = false;
    bool isComingSoon = false;
    bool hasMenuBackgroundSound = false;
    int difficulty = 0;             // A rating from 0 to 999.
    int allowedMistakeCounter = 0;  // The running game writes its round count here.
    GameSubjects gameSubject = GameSubjects::math;
    std::vector<Keywords> keywords;
    bool disableGameSuggestion = false;
    std::vector<GameSettingsLanguageSettings> languageSpecificSettings;
    std::vector<std::string> contentPackLabels;
    bool scoreCheckMark = false;
    std::string gameTitle;
    std::vector<Kuvo::Models::KeyValuePair<std::string, std::string>> groupTitles;
    bool requiresProfile = false;
    bool isSecretGame = false;
    Picture secretIcon;

    // The menu level, 0 to 3, that the rating falls in.
    int GetLevel() const { return difficulty / RATINGS_PER_LEVEL; }

    bool IsNewGame(AppLocaleLanguage language) const;
    // Their names, each followed by ", ".
    std::string DescribeKeywords() const;
    std::string GetGroupTitle(std::string_view groupId) const;

    // `isLocked`: this is a secret game and the app has not been shared yet.
    Picture GetIcon(AppLocaleLanguage language, bool isLocked = false) const;
    std::vector<Picture> GetPreviewIcons(AppLocaleLanguage language, bool isLocked) const;
};
