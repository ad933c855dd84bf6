// What both sorting games file for a game played to its end: rounds closed by their mistakes alone,
// and the group's name for each mistake.
#pragma once

#include "support/PlayTest.h"

class SortingPlay : public PlayTest {
protected:
    void ExpectFiled(const std::vector<int>& mistakes, const std::vector<std::string>& missed,
                     int leastTaps) const {
        const auto play = OneFinishedPlay();
        ASSERT_TRUE(play);
        EXPECT_THAT(play->incorrectAnswerList, testing::ElementsAreArray(missed));
        ASSERT_THAT(play->rounds, testing::SizeIs(mistakes.size()));
        std::vector<int> filed;
        for (const auto& round : play->rounds) {
            filed.push_back(round.incorrectAnswersCount);
            EXPECT_EQ(round.correctAnswersCount, 0);
            EXPECT_GE(round.totalClicksCount, leastTaps);
        }
        EXPECT_THAT(filed, testing::ElementsAreArray(mistakes));
    }
};
