#pragma once

#include <string>
#include <string_view>

// Small operations on UTF-8 text.
namespace Kuvo::Utils::StringExtensions {

std::string EncodeBase64(std::string_view value);
// Throws std::invalid_argument for anything but padded Base64.
std::string DecodeBase64(std::string_view value);

// Letters and digits of every script count.
std::string removeAllNonAlphanumericCharsExceptDashes(std::string_view value);

// The byte index of the nth occurrence, counted from 1 with overlapping ones; -1 when there is none.
int FindNthIndex(std::string_view text, std::string_view search, int n);

// Turns each backslash followed by "n" into a line break.
std::string InsertLineBreaks(std::string text);

}  // namespace Kuvo::Utils::StringExtensions
