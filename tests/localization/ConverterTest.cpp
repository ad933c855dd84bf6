/*
 * Turns Devanagari text into replacements taken from JSON tables, first with each script's
 * converter, then through ConvertLang and last through the component that rewrites a Text. Each
 * test writes its tables into a temporary content folder that the engine is given. A table has to
 * be written before Init or SetLanguage loads it. Where a table is missing or broken, the text
 * must come through unchanged.
 */
#include "engine/Engine.h"
#include "localization/scripts/CharReplacerHindi.h"
#include "localization/scripts/LanguageReplacer.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

using namespace Kuvo::Localization;

namespace {

// Converters over made-up tables whose glyphs are Latin letters: 0041 is A, 0042 is B.
struct Converters : testing::Test {
    // The fields close the first entry, so they must not end in a comma; further entries go into
    // more, which has to begin with one. The combination "absent" occurs in no text, so the second
    // one of the list is what matches.
    void Table(const std::string& script, const std::string& fields, const std::string& more = "") {
        content.Write("data/scripts/" + script + "Replacement.json",
                      R"([{"CharacterCombinations": ["absent", "कि"], )" + fields + "}" + more + "]");
    }

    TemporaryFolder content;
    LogRecorder log;
    Engine engine{{.contentFolder = content.path}};
};

// Ends in a comma, so each case has to add at least one field. The codes stand for B, C, D and E,
// and the retained parts are r and Z.
const std::string COMPOSED =
    R"("CharacterHexValue": "", "CharacterHexValue2": "0042", "CharacterHexValue3": "0043",
    "CharacterHexValue4": "0044", "CharacterHexValue5": "0045", "CharRetain": "r", "CharRetain2": "005A", )";

TEST_F(Converters, EachKindOfEntryComposesItsReplacement) {
    // A CharName of four hex digits is read as a code, so 0041 gives A, while x is taken as it
    // stands. The flags choose the parts and their order: with Append5, Telugu puts B, C, D and E
    // before A and gets BCDEA. With AppendFirst, the Character also decides: ravi gives ABZr but
    // iksii gives ABrZ.
    const struct {
        const char* script;
        std::string fields;
        const char* expected;
    } cases[] = {
        {"Hindi", R"("CharacterHexValue": "093F")", "ि"},
        {"Hindi", COMPOSED + R"("CharName": "x")", "x"},
        {"Hindi", COMPOSED + R"("CharName": "x", "Append": true, "AppendBefore": true)", "xB"},
        {"Hindi", COMPOSED + R"("CharName": "x", "AppendBefore": true)", "Bx"},
        {"Hindi", COMPOSED + R"("CharName": "0041", "AppendStart": true)", "ArB"},
        {"Hindi", COMPOSED + R"("CharName": "0041", "AppendFirst": true, "Character": "sthree")", "ABr"},
        {"Hindi", COMPOSED + R"("CharName": "0041", "AppendFirst": true, "Character": "ravi")", "ABZr"},
        {"Hindi", COMPOSED + R"("CharName": "0041", "AppendFirst": true, "Character": "iksii")", "ABrZ"},
        {"Hindi", COMPOSED + R"("CharName": "006B", "AppendFirst": true, "Character": "ravi")", "Bk"},
        {"Tamil", COMPOSED + R"("CharName": "किकि")", "किकि"},
        {"Kannada", COMPOSED + R"("CharName": "x", "Append": true)", "xB"},
        {"Kannada", COMPOSED + R"("CharName": "0041", "Append2": true, "Append5": true)", "BA"},
        {"Telugu", COMPOSED + R"("CharName": "0041", "Append5": true)", "BCDEA"},
    };
    // Each converter serves all cases of its script, so Init has to replace the table of the case
    // before and not add to it.
    HindiConverter hindi;
    TamilConverter tamil;
    KannadaConverter kannada;
    TeluguConverter telugu;
    const std::map<std::string, Converter*> converters{
        {"Hindi", &hindi}, {"Tamil", &tamil}, {"Kannada", &kannada}, {"Telugu", &telugu}};
    for (const auto& c : cases) {
        Table(c.script, c.fields);
        ASSERT_TRUE(converters.at(c.script)->Init()) << c.fields;
        // The text holds the combination twice, so every occurrence must be replaced and the
        // hyphen between them kept.
        EXPECT_EQ(converters.at(c.script)->Convert("कि-कि"), fmt::format("{0}-{0}", c.expected)) << c.fields;
    }
}

TEST_F(Converters, EntriesApplyInOrderAndABadTableLeavesTheTextAlone) {
    // The first entry turns the three syllables into AAA. The second then works on that result and
    // replaces the first AA, which leaves BA.
    Table("Hindi", R"("CharacterHexValue": "0041")",
          R"(, {"CharacterCombinations": ["AA"], "CharacterHexValue": "0042"})");
    EXPECT_TRUE(ConvertLang::SetLanguage(AppLocaleLanguage::Hindi));
    // Choosing the language that is already set reports false.
    EXPECT_FALSE(ConvertLang::SetLanguage(AppLocaleLanguage::Hindi));
    EXPECT_EQ(ConvertLang::Convert("किकिकि"), "BA");

    // Tamil's table is cut short and the other two have none. The Hindi table was in use until now
    // and would give A, so unchanged text also shows that it was let go.
    content.Write("data/scripts/TamilReplacement.json", "{");
    for (const auto language :
         {AppLocaleLanguage::Tamil, AppLocaleLanguage::Kannada, AppLocaleLanguage::Marathi}) {
        ConvertLang::SetLanguage(language);
        EXPECT_EQ(ConvertLang::Convert("कि"), "कि");
    }
    EXPECT_TRUE(log.Holds("Failed to deserialize languague data") &&
                log.Holds("Failed to load KannadaReplacement"));
}

TEST_F(Converters, MarathiIsNotConvertedWithTheTableOfTheScriptBefore) {
    Table("Hindi", R"("CharacterHexValue": "0041")");
    Scene scene("texts");
    auto& text = scene.root.Add<Text>();
    auto& replacer = scene.root.Add<LanguageReplacer>();
    // The first pair spells out its type, from which the braced pairs after it take theirs.
    for (const auto& [language, shown] : {std::pair{AppLocaleLanguage::Hindi, "A"},
                                          {AppLocaleLanguage::Marathi, "कि"},
                                          {AppLocaleLanguage::Punjabi, "कि"}}) {
        // The replacer writes its result back into the text, so without this Marathi would start
        // from the A that Hindi left.
        text.text = "कि";
        replacer.ChangeLanguage(language);
        EXPECT_EQ(text.text, shown);
    }
    // Punjabi came last, so the font is the one for its script, although the text itself was not
    // converted.
    EXPECT_EQ(text.style.family, "Noto Sans Gurmukhi");
}

}  // namespace
