// The entries of the replacement tables. A "glyph" field holds a character's code in hexadecimal.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Kuvo::Localization {

struct CharacterAttributesTamil {
    std::string Character;  // The entry's name.
    std::vector<std::string> CharacterCombinations;
    std::string CharacterHexValue;  // The one glyph that replaces them; empty for a composed entry.
    std::string CharName;           // Text, or a glyph in some compositions.
};

struct CharacterAttributesHindi : CharacterAttributesTamil {
    bool Append = false;
    bool AppendBefore = false;
    bool AppendFirst = false;
    bool AppendStart = false;
    std::string CharacterHexValue2;
    std::string CharRetain;   // Text.
    std::string CharRetain2;  // A glyph.
};

struct CharacterAttributesKannada : CharacterAttributesTamil {
    std::array<bool, 5> appends{};      // "Append", then "Append2" to "Append5".
    std::array<std::string, 4> glyphs;  // "CharacterHexValue2" to "CharacterHexValue5".
};

using CharacterAttributesTelugu = CharacterAttributesKannada;

// Each logs why and answers false when the content has no such table, or it cannot be read.
bool LoadAttributes(const std::string& fileName, std::vector<CharacterAttributesTamil>& table);
bool LoadAttributes(const std::string& fileName, std::vector<CharacterAttributesHindi>& table);
bool LoadAttributes(const std::string& fileName, std::vector<CharacterAttributesKannada>& table);

}  // namespace Kuvo::Localization
