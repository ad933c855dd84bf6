/*
 * Chooses a font by language and, for scripts marked as converting, passes the shown text through
 * the run's shared converter. Languages outside the table change neither font nor text.
 */
#include "localization/scripts/LanguageReplacer.h"

#include "engine/draw/Text.h"
#include "localization/LocaleHelper.h"
#include "localization/scripts/Converter.h"

namespace Kuvo::Localization {
namespace {

struct ScriptFont {
    AppLocaleLanguage language;
    const char* family;
    bool converts;
};

constexpr ScriptFont LanguageToFont[] = {
    {AppLocaleLanguage::Hindi, "Noto Sans Devanagari", true},
    {AppLocaleLanguage::Tamil, "Noto Sans Tamil", true},
    {AppLocaleLanguage::Kannada, "Noto Sans Kannada", true},
    {AppLocaleLanguage::Punjabi, "Noto Sans Gurmukhi", false},
    {AppLocaleLanguage::Gujarati, "Noto Sans Gujarati", false},
};

}  // namespace

void LanguageReplacer::ChangeLanguage() {
    // Without a running edition there is no language to go by, and the text stays as it is.
    if (const AppLocaleSettings* edition = LocaleHelper::RunningEdition())
        ChangeLanguage(LocaleHelper::GetCurrentAppLocaleLanguage(*edition));
}

void LanguageReplacer::ChangeLanguage(AppLocaleLanguage language) {
    const auto font = std::ranges::find(LanguageToFont, language, &ScriptFont::language);
    if (font == std::end(LanguageToFont)) return;
    if (Text* display = Display()) display->style.family = font->family;
    // Punjabi and Gujarati stop here, with only their font set.
    if (!font->converts) return;
    // The converter is shared by all texts, so it is replaced only when the language differs;
    // asking again for the active one would log a warning.
    if (!ConvertLang::Serves(language)) ConvertLang::SetLanguage(language);
    Rewrite(ConvertLang::Convert);
}

}  // namespace Kuvo::Localization
