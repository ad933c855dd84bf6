#pragma once

#include <array>
#include <string>
#include <string_view>

#include "localization/AppLocaleSettings.h"

// What the rest of the app asks about the edition and its current language.
namespace Kuvo::Localization::LocaleHelper {

// A menu level's name in content-pack labels.
inline constexpr std::array<const char*, 4> difficultyCodeMappings = {"Egg", "Chick", "Chicken",
                                                                      "BookChicken"};

// The edition of this run, from the moment the shell takes it up; null before.
const AppLocaleSettings* RunningEdition();
void SetRunningEdition(const AppLocaleSettings* settings);

// True only of the edition with seven languages, not of the Indian English one.
bool IsIndian(const AppLocaleSettings& settings);

// Whether games take their language's assets from content packs.
bool ShouldLoadAssets(const AppLocaleSettings& settings);

AppLocaleLanguage GetCurrentAppLocaleLanguage(const AppLocaleSettings& settings);

// "nope" gives "nope.hin"; unchanged in a language that has no asset suffix.
std::string GetCodeWithLanguageSuffix(std::string_view code);

// "_marathi" and the like in the Indian edition, else empty.
std::string GetCurrentLanguageSuffix(const AppLocaleSettings& settings);

}  // namespace Kuvo::Localization::LocaleHelper

namespace LocaleHelper = Kuvo::Localization::LocaleHelper;
