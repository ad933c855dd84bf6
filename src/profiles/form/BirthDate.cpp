/*
 * Rewrites a half-typed date after a change and checks a finished one, both purely from the
 * arguments given.
 */
#include "profiles/form/BirthDate.h"

#include <algorithm>
#include <charconv>

namespace Kuvo::Profile::BirthDate {
namespace {

constexpr size_t FIRST_SLASH = 2;
constexpr size_t SECOND_SLASH = 5;
constexpr int FIRST_YEAR = 1900;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSlashPlace(size_t index) {
    return index == FIRST_SLASH || index == SECOND_SLASH;
}

// Drops trailing UTF-8 continuation bytes and then the lead byte, so a two-byte letter goes whole.
// The text must not be empty.
std::string WithoutLastCharacter(std::string text) {
    while (text.size() > 1 && (text.back() & 0xC0) == 0x80) text.pop_back();
    text.pop_back();
    return text;
}

bool IsBetween(std::string_view digits, int min, int max) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    // Comparing the end pointer rejects "1a"; empty or overflowing digits leave number at 0, below
    // the minimums used here.
    return std::from_chars(digits.data(), end, number).ptr == end && number >= min && number <= max;
}

}  // namespace

std::string Reformat(std::string text, size_t previousLength) {
    if (text.empty()) return text;
    if (!IsDigit(text.back()) && text.back() != '/') return WithoutLastCharacter(text);
    // A slash typed after the one that came by itself.
    if (text.ends_with("//") && IsSlashPlace(text.size() - 2)) return WithoutLastCharacter(text);
    // "01022015" becomes "01/022015" and then "01/02/2015".
    if (text.size() > previousLength + 1 && std::ranges::all_of(text, IsDigit)) {  // Pasted.
        for (const size_t place : {FIRST_SLASH, SECOND_SLASH}) {
            if (text.size() > place) text.insert(place, "/");
        }
    }
    if (!IsSlashPlace(text.size())) return text;
    // Typing "12" gives "12/". Deleting that slash leaves "12" after a length of 3, so the 2 goes
    // too; otherwise the slash would come straight back.
    return text.size() < previousLength ? WithoutLastCharacter(text) : text + "/";
}

bool IsValid(std::string_view text, int currentYear) {
    return text.size() == LENGTH && IsBetween(text.substr(0, 2), 1, 31) &&
           IsBetween(text.substr(3, 2), 1, 12) && IsBetween(text.substr(6), FIRST_YEAR, currentYear);
}

}  // namespace Kuvo::Profile::BirthDate
