#pragma once

#include <string>
#include <string_view>

// Character classes of every script, over UTF-8 text.
namespace Unicode {

bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

// Bytes that are not UTF-8 are dropped.
std::u32string Decode(std::string_view text);

std::string Encode(char32_t character);

// The characters that pass the test, in order.
std::string Filter(std::string_view text, bool (*keep)(char32_t));

// The text in capitals or in small letters, by the rules of every script; other characters stay as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// The length in UTF-16 code units, which is how account services count a password.
size_t Utf16Length(std::string_view text);

}  // namespace Unicode
