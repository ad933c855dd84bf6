/*
 * Picks the current content language from the offered ones, saves the choice by its code and tells
 * the speech assets about it. Start must come before SetLanguage, which ignores every name while
 * the list is empty. Listeners hear of a change only after the current language, the speech assets
 * and the saved choice agree.
 */
#include "localization/LocalizationService.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "platform/Platform.h"

namespace Kuvo::Localization {
namespace {

constexpr const char* LANGUAGE_KEY = "ContentLanguage";

}  // namespace

LocalizationService& LocalizationService::Instance() {
    return PerRun<LocalizationService>();
}

void LocalizationService::Start(const std::vector<AppLocaleLanguageSettings>& languages) {
    offers.clear();
    for (const auto& language : languages) offers.push_back({language.code, language.name});
    const auto chosen = std::ranges::find(offers, Prefs().GetString(LANGUAGE_KEY), &Offer::code);
    // A code that is not saved or no longer offered gives the first language; with no languages at
    // all, at(0) throws.
    MakeCurrent(chosen == offers.end() ? offers.at(0) : *chosen);
}

std::string LocalizationService::GetLanguageCode(std::string_view name) const {
    const auto found = std::ranges::find(offers, name, &Offer::name);
    return found == offers.end() ? "" : found->code;
}

void LocalizationService::SetLanguage(std::string_view name) {
    const auto chosen = std::ranges::find(offers, name, &Offer::name);
    if (chosen == offers.end() || chosen->code == current.code) return;
    MakeCurrent(*chosen);
    Prefs().SetString(LANGUAGE_KEY, current.code);
    LanguageWasChangedEvent.Raise();
}

// Reads offers.front(), so the list must be filled first.
void LocalizationService::MakeCurrent(const Offer& language) {
    current = language;
    // Only the first language is whole in the app; the others come in packs.
    Assets::SetSpeechLanguage(current.code, current.code != offers.front().code);
}

}  // namespace Kuvo::Localization
