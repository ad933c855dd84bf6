#pragma once

#include <string>
#include <string_view>

// The letter that a child sees a word begin with.
//
// In the Latin and Cyrillic scripts it is the first character, in capitals. In the Indian scripts it is
// the first akshara, the unit that the barakhadi teaches: a vowel, or a consonant with its vowel sign
// and its nasal or visarga mark (का, कं), and with the consonants that a virama joins to it (स्ट्रॉ,
// ಕ್ಯಾ). Tamil's pulli does not join, so a consonant with it is a letter of its own (ஸ்). Gurmukhi's
// addak doubles the consonant that comes after it, so it is left to that one (ਕੁੱਤਾ begins with ਕੁ).
std::string FirstLetterOf(std::string_view word);
