/*
 * Applies ordered tables of replacements to UTF-8 text and keeps the run's one active converter.
 * Each converter passes its table to Apply, which turns an entry into a single glyph or, when the
 * entry has no hexadecimal value, asks the language's own composing function.
 * ConvertLang::SetLanguage has to choose a converter before ConvertLang::Convert has any effect.
 */
#include "localization/scripts/Converter.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Kuvo::Localization {
namespace {

// The UTF-8 of a character from U+0000 to U+FFFF.
std::string Glyph(const std::string& hexadecimal) {
    // Throws when the string is empty or does not start with a hexadecimal number, so each glyph
    // field that a composition uses must be filled in.
    const unsigned long code = std::stoul(hexadecimal, nullptr, 16);
    const auto byte = [](unsigned long value) { return static_cast<char>(value); };
    if (code < 0x80) return {byte(code)};
    if (code < 0x800) return {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
    // U+0915, for example, becomes the bytes E0 A4 95.
    return {byte(0xE0 | (code >> 12 & 0xF)), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
}

// Each replacement works on the text as the ones before it left it.
template <class Entry, class Composer>
std::string Apply(std::string text, const std::vector<Entry>& table, Composer compose) {
    for (const Entry& entry : table) {
        for (const std::string& combination : entry.CharacterCombinations) {
            std::size_t place = text.find(combination);
            // An empty combination is found at every position and would keep the loop below
            // inserting for ever. Skipping absent ones also means that an entry is composed only
            // when the text needs it.
            if (combination.empty() || place == std::string::npos) continue;
            const std::string replacement =
                entry.CharacterHexValue.empty() ? compose(entry) : Glyph(entry.CharacterHexValue);
            // The search goes on after the inserted text, so a replacement that contains its own
            // combination is not replaced again: "a" to "ab" turns "aa" into "abab".
            for (; place != std::string::npos; place = text.find(combination, place + replacement.size())) {
                text.replace(place, combination.size(), replacement);
            }
        }
    }
    return text;
}

// The first flag set decides the form. With none, CharName is plain text and stands alone; with
// Append, one glyph follows it. With a later flag CharName is itself a hexadecimal code and comes
// last: Append3 is at index 2, so CharacterHexValue2 and CharacterHexValue3 go before it.
std::string ComposeKannada(const CharacterAttributesKannada& entry) {
    const auto first = std::ranges::find(entry.appends, true);
    if (first == entry.appends.end()) return entry.CharName;
    if (first == entry.appends.begin()) return entry.CharName + Glyph(entry.glyphs[0]);
    std::string composed;
    for (const std::string& glyph : std::span(entry.glyphs).first(first - entry.appends.begin()))
        composed += Glyph(glyph);
    return composed + Glyph(entry.CharName);
}

// Called only with the language of an active converter, and SetLanguage creates converters for
// just these three, so the last case means Kannada.
const char* NameOf(AppLocaleLanguage converted) {
    return converted == AppLocaleLanguage::Hindi   ? "Hindi"
           : converted == AppLocaleLanguage::Tamil ? "Tamil"
                                                   : "Kannada";
}

struct ActiveConverter {
    std::unique_ptr<Converter> mconverLang;
};

}  // namespace

// When several flags are set the order of the tests decides: Append, AppendBefore, AppendFirst,
// then AppendStart.
std::string HindiConverter::Compose(const CharacterAttributesHindi& entry) const {
    if (entry.Append) return entry.CharName + Glyph(entry.CharacterHexValue2);
    if (entry.AppendBefore) return Glyph(entry.CharacterHexValue2) + entry.CharName;
    if (!entry.AppendFirst && !entry.AppendStart) return entry.CharName;

    // From here on CharName is a hexadecimal code; in the cases above it is text.
    const std::string first = Glyph(entry.CharName), second = Glyph(entry.CharacterHexValue2);
    if (!entry.AppendFirst) return first + entry.CharRetain + second;
    // This entry puts its second glyph first and ignores the retained text. The comparison is on
    // the string, so the code must be written exactly so in the table.
    if (entry.CharName == "006B") return second + first;
    // Here the retained text precedes the retained glyph, the reverse of the special names below.
    if (entry.Character == "iksii") return first + second + entry.CharRetain + Glyph(entry.CharRetain2);
    const bool isSpecial = std::ranges::count(specialNames, entry.Character) > 0;
    // CharRetain2 is decoded only for special names, so other entries may leave it empty.
    return first + second + (isSpecial ? Glyph(entry.CharRetain2) : "") + entry.CharRetain;
}

std::string HindiConverter::Convert(std::string text) const {
    return Apply(std::move(text), mCharacterAttributesHindi,
                 [this](const auto& entry) { return Compose(entry); });
}

std::string TamilConverter::Convert(std::string text) const {
    return Apply(std::move(text), mCharacterAttributesTamil,
                 [](const auto& entry) { return entry.CharName; });
}

std::string KannadaConverter::Convert(std::string text) const {
    return Apply(std::move(text), mCharacterAttributesKannada, ComposeKannada);
}

std::string TeluguConverter::Convert(std::string text) const {
    return Apply(std::move(text), mCharacterAttributesTelugu, ComposeKannada);
}

bool ConvertLang::Serves(AppLocaleLanguage languageId) {
    const auto& active = PerRun<ActiveConverter>().mconverLang;
    return active && active->Language == languageId;
}

bool ConvertLang::SetLanguage(AppLocaleLanguage languageId) {
    std::unique_ptr<Converter>& active = PerRun<ActiveConverter>().mconverLang;
    if (Serves(languageId)) {
        Log::Warning("Already initialized with {}", NameOf(languageId));
        return false;
    }
    // The old converter goes even if the new language has none; Convert then logs an error and
    // returns its text unchanged.
    active = nullptr;
    if (languageId == AppLocaleLanguage::Hindi) active = std::make_unique<HindiConverter>();
    if (languageId == AppLocaleLanguage::Tamil) active = std::make_unique<TamilConverter>();
    if (languageId == AppLocaleLanguage::Kannada) active = std::make_unique<KannadaConverter>();
    // The result of Init is not used: if the table cannot be loaded, the converter is still
    // active, with an empty table that changes nothing.
    if (active) active->Init();
    return true;
}

std::string ConvertLang::Convert(std::string text) {
    if (const auto& active = PerRun<ActiveConverter>().mconverLang) return active->Convert(std::move(text));
    Log::Error("Error! SetLanguage must be called before Convertion");
    return text;
}

}  // namespace Kuvo::Localization
