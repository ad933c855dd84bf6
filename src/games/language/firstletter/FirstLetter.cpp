/*
 * Cuts a word's first letter out of its code points. FirstLetterOf decodes the word and chooses a
 * path by the first code point: Indian text goes to FirstAkshara, which adds signs and joined
 * consonants until something else comes; other text takes its combining marks along and is put in
 * capitals. An empty word gives an empty letter.
 */
#include "games/language/firstletter/FirstLetter.h"

#include "platform/Unicode.h"

namespace {

// The Indian scripts' blocks share one layout: each offset within a block of 128 plays the same part.
constexpr char32_t INDIAN_FIRST = 0x0900, INDIAN_END = 0x0D80;
constexpr char32_t TAMIL_FIRST = 0x0B80, TAMIL_END = 0x0C00;
constexpr char32_t TAMIL_AYTHAM = 0x0B83;  // A letter where the others have visarga.
constexpr char32_t GURMUKHI_ADDAK = 0x0A71;
constexpr char32_t GURMUKHI_TIPPI = 0x0A70, GURMUKHI_YAKASH = 0x0A75;
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr char32_t COMBINING_FIRST = 0x0300, COMBINING_END = 0x0370;
constexpr char32_t VIRAMA = 0x4D;

bool IsIndian(char32_t c) {
    return c >= INDIAN_FIRST && c < INDIAN_END;
}

char32_t Offset(char32_t c) {
    // The blocks start at multiples of 0x80, so the low seven bits are the offset: 0x0915 and
    // 0x0995 both give 0x15.
    return c & 0x7F;
}

bool InRange(char32_t offset, char32_t first, char32_t last) {
    return offset >= first && offset <= last;
}

// Vowel signs, nasal marks, visarga, nukta and length marks: what is written on the letter before.
bool IsSign(char32_t c) {
    if (!IsIndian(c)) return false;
    // Aytham has offset 0x03, which the ranges below would take for a sign.
    if (c == TAMIL_AYTHAM || c == GURMUKHI_ADDAK) return false;
    if (c == GURMUKHI_TIPPI || c == GURMUKHI_YAKASH) return true;
    const char32_t o = Offset(c);
    return InRange(o, 0x00, 0x03) || o == 0x3C || InRange(o, 0x3E, 0x4C) || InRange(o, 0x4E, 0x4F) ||
           InRange(o, 0x51, 0x57) || InRange(o, 0x62, 0x63);
}

bool IsVirama(char32_t c) {
    return IsIndian(c) && Offset(c) == VIRAMA;
}

bool IsConsonant(char32_t c) {
    if (!IsIndian(c)) return false;
    const char32_t o = Offset(c);
    // The last range is tested by code point, not by offset, because it holds consonants in
    // Devanagari only.
    return InRange(o, 0x15, 0x39) || InRange(o, 0x58, 0x5F) || (c >= 0x0978 && c <= 0x097F);
}

bool IsTamil(char32_t c) {
    return c >= TAMIL_FIRST && c < TAMIL_END;
}

std::string FirstAkshara(const std::u32string& text) {
    std::string letter = Unicode::Encode(text[0]);
    // In क्षमा the virama at 1 is added and brings in ष at 2; म at 3 is neither sign nor virama,
    // so the result is क्ष.
    for (std::size_t at = 1; at < text.size(); ++at) {
        const char32_t c = text[at];
        if (IsSign(c) || c == ZERO_WIDTH_JOINER) {
            letter += Unicode::Encode(c);
            continue;
        }
        if (!IsVirama(c)) break;
        letter += Unicode::Encode(c);
        if (IsTamil(c)) break;
        // The joiner is stepped over here so that the next test looks at the consonant behind it.
        if (at + 1 < text.size() && text[at + 1] == ZERO_WIDTH_JOINER) letter += Unicode::Encode(text[++at]);
        if (at + 1 >= text.size() || !IsConsonant(text[at + 1])) break;
        letter += Unicode::Encode(text[++at]);
    }
    return letter;
}

}  // namespace

std::string FirstLetterOf(std::string_view word) {
    const std::u32string text = Unicode::Decode(word);
    if (text.empty()) return {};
    if (IsIndian(text[0])) return FirstAkshara(text);
    std::string letter = Unicode::Encode(text[0]);
    // An и followed by U+0306 stays one letter instead of losing its breve.
    for (std::size_t at = 1; at < text.size() && text[at] >= COMBINING_FIRST && text[at] < COMBINING_END;
         ++at)
        letter += Unicode::Encode(text[at]);
    return Unicode::ToUpper(letter);
}
