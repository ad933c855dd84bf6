/*
 * Answers questions about the edition by matching the current content language's code against a
 * fixed table of Indian languages. The edition is a per-run pointer that SetRunningEdition stores
 * without owning it, so the settings must outlive their use. Functions that take settings look in
 * the table only for the Indian edition, while GetCodeWithLanguageSuffix goes by the current code
 * alone.
 */
#include "localization/LocaleHelper.h"

#include <fmt/core.h>

#include "engine/core/Runtime.h"
#include "localization/LocalizationService.h"

namespace Kuvo::Localization::LocaleHelper {
namespace {

struct IndianLanguage {
    std::string_view code;
    std::string_view assetSuffix;
    std::string_view word;
    AppLocaleLanguage language;
};

// A code must equal the offered language's code exactly, case included: "en-IN" is found, plain
// "en" is not.
constexpr IndianLanguage INDIAN_LANGUAGES[] = {
    {"hi", "hin", "hindi", AppLocaleLanguage::Hindi},
    {"en-IN", "eng", "indianenglish", AppLocaleLanguage::IndianEnglish},
    {"mr", "mar", "marathi", AppLocaleLanguage::Marathi},
    {"ta", "tam", "tamil", AppLocaleLanguage::Tamil},
    {"pa", "pun", "punjabi", AppLocaleLanguage::Punjabi},
    {"gu", "guj", "gujarati", AppLocaleLanguage::Gujarati},
    {"kn", "kan", "kannada", AppLocaleLanguage::Kannada},
};

struct Edition {
    const AppLocaleSettings* settings = nullptr;
};

// The result points into the constant table, so it stays valid when the language changes, but then
// describes the earlier one.
const IndianLanguage* FindCurrent() {
    const std::string& code = LocalizationService::Instance().Current().code;
    const auto found = std::ranges::find(INDIAN_LANGUAGES, code, &IndianLanguage::code);
    return found == std::end(INDIAN_LANGUAGES) ? nullptr : found;
}

}  // namespace

const AppLocaleSettings* RunningEdition() {
    return PerRun<Edition>().settings;
}

void SetRunningEdition(const AppLocaleSettings* settings) {
    PerRun<Edition>().settings = settings;
}

bool IsIndian(const AppLocaleSettings& settings) {
    return settings.appLocale == AppLocale::Hindi;
}

bool ShouldLoadAssets(const AppLocaleSettings& settings) {
    // Compares the language's name, not its code: in the Indian edition "Hindi" gives false and
    // "Marathi" gives true.
    return IsIndian(settings) && LocalizationService::Instance().Current().name != "Hindi";
}

AppLocaleLanguage GetCurrentAppLocaleLanguage(const AppLocaleSettings& settings) {
    const IndianLanguage* current = IsIndian(settings) ? FindCurrent() : nullptr;
    // Without a matching row the edition's first language stands in, so languageSettings must have
    // at least one entry.
    return current ? current->language : settings.languageSettings.front().language;
}

std::string GetCodeWithLanguageSuffix(std::string_view code) {
    const IndianLanguage* current = FindCurrent();
    return current ? fmt::format("{}.{}", code, current->assetSuffix) : std::string(code);
}

std::string GetCurrentLanguageSuffix(const AppLocaleSettings& settings) {
    const IndianLanguage* current = IsIndian(settings) ? FindCurrent() : nullptr;
    return current ? fmt::format("_{}", current->word) : "";
}

}  // namespace Kuvo::Localization::LocaleHelper
