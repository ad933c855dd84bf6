/*
 * Finds an edition's settings for a content language and tells which games its menu shows.
 */
#include "localization/AppLocaleSettings.h"

#include <algorithm>

namespace Kuvo::Localization {

const AppLocaleLanguageSettings* AppLocaleSettings::GetLanguageSettings(AppLocaleLanguage language) const {
    const auto found = std::ranges::find(languageSettings, language, &AppLocaleLanguageSettings::language);
    return found == languageSettings.end() ? nullptr : &*found;
}

const AppLocaleLanguageSettings* AppLocaleSettings::GetCurrentLanguageSettings(AppLocaleLanguage language) {
    // The pointer leads into languageSettings, so it dangles once that vector grows. A language
    // not offered sets it to null.
    return currentLanguageSettings = GetLanguageSettings(language);
}

bool AppLocaleSettings::IsGameShownInMenu(const GameSettings* game, AppLocaleLanguage language) const {
    const AppLocaleLanguageSettings* settings = GetLanguageSettings(language);
    if (!settings) return false;
    // Games are compared by address, so pass the catalogue's own object, not a copy.
    return settings->areAllGamesShownInMenu || std::ranges::count(settings->shownInMenuGames, game) > 0;
}

}  // namespace Kuvo::Localization
