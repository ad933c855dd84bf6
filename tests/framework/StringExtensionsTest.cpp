/*
 * Checks text helpers against small tables of inputs and results, including bad Base64 and
 * searches that find nothing.
 */
#include "framework/utils/StringExtensions.h"

#include <gtest/gtest.h>

using namespace Kuvo::Utils::StringExtensions;

TEST(StringExtensions, Base64FollowsTheStandardAndRefusesTheRest) {
    // "õ" takes two bytes in UTF-8, so the last text has four bytes and needs two padding signs.
    for (const auto& [plain, encoded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"õ?>", "w7U/Pg=="}}) {
        EXPECT_EQ(EncodeBase64(plain), encoded);
        EXPECT_EQ(DecodeBase64(encoded), plain);
    }
    // In turn: padding missing, too much padding, data after padding, and a character from the URL
    // alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg=a", "w7U_Pg=="})
        EXPECT_THROW(DecodeBase64(bad), std::exception);
}

TEST(StringExtensions, FiltersSearchesAndBreaksText) {
    EXPECT_EQ(removeAllNonAlphanumericCharsExceptDashes("ab-c_1 ä!\xff"), "ab-c1ä");
    // Matches may overlap and are counted from 1, so the second "aa" starts at index 1.
    EXPECT_EQ(FindNthIndex("aaa", "aa", 2), 1);
    EXPECT_EQ(FindNthIndex("abc", "b", 0), -1);
    EXPECT_EQ(FindNthIndex("abc", "x", 1), -1);
    EXPECT_EQ(InsertLineBreaks("a\\nb\\n"), "a\nb\n");
}
