#pragma once

#include <string>
#include <string_view>

// The birth date as it is typed: DD/MM/YYYY.
namespace Kuvo::Profile::BirthDate {

constexpr size_t LENGTH = 10;

// What the field should hold after a change: the slashes come and go by themselves, and a letter at the
// end is dropped.
std::string Reformat(std::string text, size_t previousLength);

// The separators may be anything, and the day is not held against the length of the month.
bool IsValid(std::string_view text, int currentYear);

}  // namespace Kuvo::Profile::BirthDate
