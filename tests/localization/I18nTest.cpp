/*
 * Checks how text tables are parsed, what a missing key gives and how a device locale becomes a
 * language code.
 */
#include "localization/I18n.h"

#include <gmock/gmock.h>

#include "engine/core/Runtime.h"
#include "support/LogRecorder.h"

TEST(I18n, ParsesLinesWithoutTrimmingThem) {
    // Only the first equals sign splits, so a is "1=2", and the later a doesn't replace it. Lines
    // without a sign or starting with # are skipped, spaces stay, and a written \n becomes a line
    // break.
    EXPECT_EQ(I18n::Parse("a=1=2\r\n\nno entry\n#b=comment\n c = x\\ny\na=again\nlast="),
              (I18n::Table{{"a", "1=2"}, {" c ", " x\ny"}, {"last", ""}}));
}

TEST(I18n, AMissingKeyStillGivesAText) {
    Runtime runtime;
    LogRecorder log;
    EXPECT_EQ(I18n::GetText(std::string("absent")), "TextId: absent not found");
    EXPECT_EQ(I18nStaticTextTranslator::LocalizeText("absent"), "absent");
    EXPECT_EQ(I18nStaticTextTranslator::LocalizeText(""), "");
    // Of the three lookups only one may log a problem.
    EXPECT_EQ(log.TakeProblems().size(), 1u);
}

TEST(I18n, NamesTheDeviceLanguage) {
    // Hindi, C and an empty locale fall back to EN.
    const std::pair<const char*, const char*> cases[] = {
        {"et_EE.UTF-8", "ET"}, {"he_IL", "IW"}, {"id", "IN"}, {"be_BY@latin", "BY"},
        {"zh_TW", "ZH"},       {"hi_IN", "EN"}, {"C", "EN"},  {"", "EN"}};
    for (const auto& [locale, code] : cases) EXPECT_EQ(I18n::Get2LetterISOCode(locale), code) << locale;
}
