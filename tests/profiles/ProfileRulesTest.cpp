/*
 * Checks by plain values how birth dates, emails and passwords are accepted or refused, and how
 * scores and play times are worked out, with no state shared between the tests.
 */
#include <gtest/gtest.h>

#include "profiles/PlayerProfileManager.h"
#include "profiles/form/BirthDate.h"
#include "profiles/stats/SessionFigures.h"

using namespace Kuvo::Profile;

TEST(BirthDate, SlashesComeAndGoWhileTyping) {
    // "<" is a backspace.
    for (const auto& [keys, expected] : {std::pair{"12032010", "12/03/2010"},
                                         {"12/03/2010", "12/03/2010"},
                                         {"1203<", "12/0"},
                                         {"1x2", "12/"},
                                         {"1/", "1//"},
                                         {"1<", ""}}) {
        std::string text;
        for (const char key : std::string_view(keys)) {
            // Reformat also gets the length before the key, by which it tells typing from
            // deleting. In "1203<" the text grows to "12/03/", the backspace leaves "12/03", and
            // the 3 goes with its slash, giving "12/0".
            text =
                BirthDate::Reformat(key == '<' ? text.substr(0, text.size() - 1) : text + key, text.size());
        }
        EXPECT_EQ(text, expected) << keys;
    }
    EXPECT_EQ(BirthDate::Reformat("12032010", 0), "12/03/2010");
    EXPECT_EQ(BirthDate::Reformat("1õ", 1), "1");
}

TEST(BirthDate, MustBePossibleButNotReal) {
    // The 31st of February passes, since the day is not held against the month; years run from
    // 1900 to the one given.
    for (const char* date : {"31/02/2000", "01-12-1900", "01/01/2026"})
        EXPECT_TRUE(BirthDate::IsValid(date, 2026)) << date;
    for (const char* date :
         {"00/01/2020", "01/13/2020", "01/01/1899", "01/01/2027", "1/2/2020", "1//01/2020"}) {
        EXPECT_FALSE(BirthDate::IsValid(date, 2026)) << date;
    }
}

TEST(AccountRules, EmailsAndPasswords) {
    for (const char* email : {"a@b.c", "Õie+x@Mail.Example.EE"})
        EXPECT_TRUE(PlayerProfileManager::IsValidEmail(email)) << email;
    for (const char* email : {"", "a.b@c", "@b.c", "a@.c", "a@b.", "a@b@c.d", "a b@c.d", "a@b.c\n"}) {
        EXPECT_FALSE(PlayerProfileManager::IsValidEmail(email)) << email;
    }
    EXPECT_TRUE(PlayerProfileManager::IsValidPassword("12345678"));
    // Seven characters, but 14 bytes in UTF-8: a count of bytes alone would let it pass.
    EXPECT_FALSE(PlayerProfileManager::IsValidPassword("õõõõõõõ"));
}

TEST(SessionFigures, TheScoreIsTheMeanOfTheRoundsCutToWholePerCent) {
    const auto score = [](std::vector<std::pair<int, int>> answers) {
        GameSession session;
        for (const auto& [right, wrong] : answers)
            session.rounds.push_back({.correctAnswersCount = right, .incorrectAnswersCount = wrong});
        return CalculateSessionScore(session);
    };
    // The rounds score 80, 100 and 50, with a mean of 76.67; pooling the answers would give 8 of
    // 10, or 80.
    EXPECT_EQ(score({{4, 1}, {3, 0}, {1, 1}}), 76);
    EXPECT_EQ(score({{0, 2}}), 0);
    EXPECT_EQ(score({{1, 0}, {0, 0}}), std::nullopt);
    EXPECT_EQ(score({}), std::nullopt);
}

TEST(SessionFigures, PlayTimeRoundsHalvesToEven) {
    // Rounding comes before the split into units: 59.5 becomes 60 and so 1min 0s, while 64.5 goes
    // to the even 64.
    for (const auto& [seconds, text] :
         {std::pair{3725.0, "1h 2min 5s"}, {64.5, "1min 4s"}, {59.5, "1min 0s"}, {0, "0min 0s"}}) {
        EXPECT_EQ(FormatPlayTime(seconds, "min", "s"), text);
    }
}
