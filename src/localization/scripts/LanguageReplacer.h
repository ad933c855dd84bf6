#pragma once

#include "localization/AppLocale.h"
#include "localization/scripts/ConvertedText.h"

namespace Kuvo::Localization {

// Gives a text the font of the current Indian language, and converts it where that script has a
// converter. In any other language, Marathi included, it leaves the text alone.
class LanguageReplacer final : public ConvertedText {
public:
    // To be called after putting in a new text.
    void UpdateInputfield() { ChangeLanguage(); }
    void ChangeLanguage();
    void ChangeLanguage(AppLocaleLanguage language);

private:
    void OnEnabled() override { ChangeLanguage(); }
};

}  // namespace Kuvo::Localization

using Kuvo::Localization::LanguageReplacer;
