#pragma once

#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Picture.h"
#include "localization/AppLocale.h"
#include "localization/catalogue/MenuLocaleSettings.h"

namespace Kuvo::Localization {

// One content language of an edition.
struct AppLocaleLanguageSettings {
    struct AlphabetData {
        std::vector<std::string> letters;  // All of them, in school order.
        std::vector<std::string> consonantLetters;
        std::vector<std::string> vowelLetters;
    };

    AppLocaleLanguage language = AppLocaleLanguage::None;
    std::string code;  // "en", "hi", "en-IN".
    std::string name;  // "Hindi", "English (India)": the label of its content packs.
    std::string nativeName;
    bool areAllGamesShownInMenu = false;
    std::vector<GameSettings*> shownInMenuGames;
    float audioSourceVolume = 1;
    std::string font;
    AlphabetData alphabet;
    std::vector<std::string> numbers;  // Numerals as the language writes them, from zero.

    std::vector<GameSettings*> GetAllCurrentLanguageGameSettings() const { return shownInMenuGames; }
};

struct MainSceneLocaleSettings {
    std::vector<Picture> backgroundSprites;
    AudioClip backgroundSound;
    AudioClip kuvoOnClickClip;
    Picture pesonalisedLearningPaths;
    std::vector<Picture> messageBoardSprites;
};

struct TutorialLocaleSettings {
    std::vector<Picture> tutorialSprites;
    Picture tutorialBackground;
    Picture tutorialPlayBtnSprite;
    AudioClip tutorialClip;
};

struct ProfileLocaleSettings {
    std::vector<Picture> profileAvatars;
    Picture statsViewContentPlaceHolder;
    std::vector<std::string> profileLanguages;  // Names of Language values, in display order.
    std::string awsApiGatewayUrl;
    bool hasPlayerProfiles = false;
    bool hasDataCollectionEnabled = false;
    bool hasAWSAuthenticationEnabled = false;
};

// Everything that tells one edition from another.
struct AppLocaleSettings {
    AppLocale appLocale = AppLocale::English;
    std::string bundleId;
    std::string bundleVersion;
    std::vector<AppLocaleLanguageSettings> languageSettings;  // Never empty.
    const AppLocaleLanguageSettings* currentLanguageSettings = nullptr;
    std::string menuFontAsset;
    AudioClip recordSound;
    MainSceneLocaleSettings mainSceneLocaleSettings;
    TutorialLocaleSettings tutorialLocaleSettings;
    MenuLocaleSettings menuLocaleSettings;
    ProfileLocaleSettings profileLocaleSettings;
    bool hasGameSuggestions = true;
    bool isDevTestModeEnabled = false;
    bool isInAppReviewEnabled = false;

    // Null for a language that the edition does not offer.
    const AppLocaleLanguageSettings* GetLanguageSettings(AppLocaleLanguage language) const;
    // The same, also kept as currentLanguageSettings.
    const AppLocaleLanguageSettings* GetCurrentLanguageSettings(AppLocaleLanguage language);

    bool IsGameShownInMenu(const GameSettings* game, AppLocaleLanguage language) const;
};

}  // namespace Kuvo::Localization

using Kuvo::Localization::AppLocaleLanguageSettings;
using Kuvo::Localization::AppLocaleSettings;
