#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "localization/AppLocaleSettings.h"

namespace Kuvo::Localization {

// Owns the current content language, and keeps the choice from one run to the next.
class LocalizationService {
public:
    struct Offer {
        std::string code;
        std::string name;
    };

    static LocalizationService& Instance();

    // Offers these languages; the one chosen in an earlier run, or else the first, becomes current.
    void Start(const std::vector<AppLocaleLanguageSettings>& languages);

    const Offer& Current() const { return current; }

    // Empty for a language that is not offered.
    std::string GetLanguageCode(std::string_view name) const;

    // Does nothing for the current language or one that is not offered.
    void SetLanguage(std::string_view name);

    Event<> LanguageWasChangedEvent;

private:
    void MakeCurrent(const Offer& language);

    std::vector<Offer> offers;
    Offer current{"en", "English"};
};

}  // namespace Kuvo::Localization

using Kuvo::Localization::LocalizationService;
