/*
 * Tests, converts and measures UTF-8 text through GLib. Filter and Utf16Length go through Decode,
 * so invalid bytes neither appear in nor count towards their results.
 */
#include "platform/Unicode.h"

#include <glib.h>

namespace Unicode {

bool IsLetterOrDigit(char32_t character) {
    return g_unichar_isalpha(character) || g_unichar_isdigit(character);
}

bool IsWhiteSpace(char32_t character) {
    // GLib's test leaves out the vertical tab and U+0085, so both are added by hand.
    return g_unichar_isspace(character) || character == U'\v' || character == U'\u0085';
}

bool IsControl(char32_t character) {
    return g_unichar_iscntrl(character);
}

std::u32string Decode(std::string_view text) {
    constexpr gunichar LAST_CHARACTER = 0x10FFFF;
    std::u32string characters;
    while (!text.empty()) {
        // For invalid or cut-off bytes GLib returns values above LAST_CHARACTER. One byte is then
        // skipped and reading resumes at the next, so "a\xFFb" gives "ab".
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        const bool isValid = character <= LAST_CHARACTER;
        if (isValid) characters += character;
        text.remove_prefix(isValid ? static_cast<size_t>(g_unichar_to_utf8(character, nullptr)) : 1);
    }
    return characters;
}

std::string Encode(char32_t character) {
    char bytes[6];
    return {bytes, static_cast<size_t>(g_unichar_to_utf8(character, bytes))};
}

std::string Filter(std::string_view text, bool (*keep)(char32_t)) {
    std::string kept;
    for (const char32_t character : Decode(text)) {
        char bytes[6];
        if (keep(character)) kept.append(bytes, static_cast<size_t>(g_unichar_to_utf8(character, bytes)));
    }
    return kept;
}

std::string ToUpper(std::string_view text) {
    // The result can differ in length, as when "ß" becomes "SS". GLib allocates it, so g_free must
    // release it.
    gchar* upper = g_utf8_strup(text.data(), static_cast<gssize>(text.size()));
    std::string result(upper);
    g_free(upper);
    return result;
}

std::string ToLower(std::string_view text) {
    gchar* lower = g_utf8_strdown(text.data(), static_cast<gssize>(text.size()));
    std::string result(lower);
    g_free(lower);
    return result;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    // Above 0xFFFF a character takes a surrogate pair: "a" and U+1F600 together count 3.
    for (const char32_t character : Decode(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace Unicode
