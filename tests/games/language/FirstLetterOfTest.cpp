/*
 * Checks FirstLetterOf against a table of words in several scripts, and then against the game's
 * content, where the letter of each listed word must have a speech clip. The second test joins the
 * word lists, the translated names and the clips by language code and word id.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/Engine.h"
#include "games/language/firstletter/FirstLetter.h"
#include "platform/Json.h"

namespace {

struct Case {
    const char* word;
    const char* letter;
};

TEST(FirstLetterOf, IsTheCapitalOrTheAksharaThatAChildReads) {
    // A letter may be several code points: a vowel sign stays with its consonant, as in "गा", and
    // joined consonants stay together, as in "क्ष". The Tamil "ஸ்" is the exception here, cut off
    // before the consonant that follows.
    const Case cases[] = {
        {"apple", "A"},
        {"ämblik", "Ä"},
        {"šokolaad", "Š"},
        {"z\u030Cirafe", "Z\u030C"},  // A letter and its mark, written apart.
        {"їжак", "Ї"},
        {"ice cream", "I"},
        {"", ""},
        {"गाय", "गा"},
        {"मछली", "म"},
        {"अंडा", "अं"},
        {"चाँद", "चाँ"},
        {"ज़ेबरा", "ज़े"},
        {"स्ट्रॉबेरी", "स्ट्रॉ"},
        {"प्याज़", "प्या"},
        {"क्षमा", "क्ष"},
        {"अस्वल", "अ"},
        {"ਕੁੱਤਾ", "ਕੁ"},
        {"ਪ੍ਰੇਮ", "ਪ੍ਰੇ"},
        {"ਅੰਬ", "ਅੰ"},
        {"ஸ்ட்ராபெர்ரி", "ஸ்"},
        {"மீன்", "மீ"},
        {"எஃகு", "எ"},
        {"સ્ટ્રોબેરી", "સ્ટ્રો"},
        {"ಕ್ಯಾರೆಟ್", "ಕ್ಯಾ"},
        {"ಟ್ರ್ಯಾಕ್ಟರ್", "ಟ್ರ್ಯಾ"},
        {"ಹಂದಿ", "ಹಂ"},
    };
    // Strings are compared byte by byte, so a Z with a separate mark has to come back as two code
    // points and not as one composed letter.
    for (const Case& c : cases) EXPECT_EQ(FirstLetterOf(c.word), c.letter) << c.word;
}

std::map<std::string, std::string> ReadTable(const std::filesystem::path& file, char separator) {
    std::map<std::string, std::string> table;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(separator);
        // Only the first separator splits the line, so a value may contain it again. Lines without
        // one are skipped, and a repeated key keeps its last value.
        if (at != std::string::npos) table[line.substr(0, at)] = line.substr(at + 1);
    }
    return table;
}

// The content build gives the clips of the first letters by its own reading of the words; the game's
// reading must name the same letters.
TEST(FirstLetterOf, NamesALetterWithAClipForEveryWordOfEveryLanguage) {
    const std::filesystem::path content = Engine::FindContentFolder();
    std::ifstream words(content / "data/firstletter/words.json");
    const Json lists = Json::parse(words);
    ASSERT_EQ(lists.size(), 15u);
    for (const auto& [code, list] : lists.items()) {
        const auto names = ReadTable(content / "I18n" / (code + ".txt"), '=');
        const auto clips = ReadTable(content / "speech" / (code + ".tsv"), '\t');
        // ReadTable gives an empty table for a file it cannot open, so this reports the cause once
        // instead of failing on each word.
        ASSERT_FALSE(clips.empty()) << code << " is built";
        std::set<std::string> letters;
        for (const Json& word : list) {
            const std::string name = names.at("word." + word.at("id").get<std::string>());
            const std::string letter = FirstLetterOf(name);
            letters.insert(letter);
            EXPECT_TRUE(clips.contains("letter." + letter) || clips.contains("firstletter." + letter))
                << code << ": " << name;
        }
        // A reading that gave the same few letters for all words could still find clips; the
        // number of different letters rules that out.
        EXPECT_GE(letters.size(), 20u) << code;
    }
}

}  // namespace
