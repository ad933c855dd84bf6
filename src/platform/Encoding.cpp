/*
 * Turns bytes into hex and Base64 and back, and trims and lowers text. The decoders answer nothing
 * for text they cannot read. The URL-safe forms only swap two characters and the padding, and
 * leave the rest to the standard Base64 functions.
 */
#include "platform/Encoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Encoding {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void PadToQuartets(std::string& text) {
    // The outer remainder turns a gap of 4 into 0: six characters get two signs, eight get none.
    text.append((4 - text.size() % 4) % 4, '=');
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // Unsigned, because a negative char would give an index outside the digits.
    for (const unsigned char byte : bytes) {
        hex += HEX_DIGITS[byte >> 4];
        hex += HEX_DIGITS[byte & 15];
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) {
        unsigned char byte = 0;
        // Both characters must be used up: "4g" stops after the 4 and is refused. Capital digits
        // are accepted.
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay in the upper part until they are shifted out, and the mask
        // hides them. The byte "M", 01001101, gives 010011, which is "T", and leaves 01.
        for (count += 8; count >= 6; count -= 6) text += BASE64_DIGITS[bits >> (count - 6) & 63];
    }
    // Fills the last digit with zero bits on the right: the 01 left from "M" becomes 010000, which
    // is "Q", so the result is "TQ==".
    if (count > 0) text += BASE64_DIGITS[bits << (6 - count) & 63];
    PadToQuartets(text);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two signs at most. A third stays in the text and is refused below, as it is no
    // digit.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const size_t value = BASE64_DIGITS.find(digit);
        if (value == BASE64_DIGITS.npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        // "TQ==" brings 12 bits: eight make the byte "M", and the four left over are dropped.
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // A length that no encoding has, such as a single character, gets three signs here and is then
    // refused by FromBase64.
    PadToQuartets(standard);
    return FromBase64(standard);
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

// The result points into the text given, so it is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view()
                              : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace Encoding
