/*
 * Wraps the platform's Base64 and Unicode helpers, and adds a search and a replacement that work
 * on bytes, not characters.
 */
#include "framework/utils/StringExtensions.h"

#include <stdexcept>

#include "platform/Encoding.h"
#include "platform/Unicode.h"

namespace Kuvo::Utils::StringExtensions {

std::string EncodeBase64(std::string_view value) {
    return Encoding::ToBase64(value);
}

std::string DecodeBase64(std::string_view value) {
    const auto bytes = Encoding::FromBase64(value);
    if (!bytes) throw std::invalid_argument("The text is not Base64");
    return *bytes;
}

std::string removeAllNonAlphanumericCharsExceptDashes(std::string_view value) {
    return Unicode::Filter(value, [](char32_t c) { return c == U'-' || Unicode::IsLetterOrDigit(c); });
}

int FindNthIndex(std::string_view text, std::string_view search, int n) {
    // Moving on by one byte finds overlapping hits: in "aaaa" the second "aa" is at 1. An n of 0
    // is already past the count and ends in -1.
    for (size_t index = text.find(search); index != text.npos; index = text.find(search, index + 1)) {
        if (--n == 0) return static_cast<int>(index);
    }
    return -1;
}

std::string InsertLineBreaks(std::string text) {
    // The search text is two characters, a backslash and an n. The index stays on the new line
    // break, which cannot match again, so the scan moves on.
    for (size_t index = 0; (index = text.find("\\n", index)) != text.npos;) text.replace(index, 2, "\n");
    return text;
}

}  // namespace Kuvo::Utils::StringExtensions
