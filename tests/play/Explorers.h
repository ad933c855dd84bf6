// How a child plays the two explorer games, where each tap on a thing is answered by what is heard.
#pragma once

#include "support/PlayTest.h"

class Explorers : public PlayTest {
protected:
    static constexpr const char* ITEM_TAG = "ItemTag";

    // Until Kuvo is quiet and the game takes taps.
    void AwaitQuiet() {
        Await("quiet", [this] { return Running().canPlay && !Shell().sm->speechAudioSource->IsPlaying(); });
    }
    static int Tapped() { return static_cast<int>(Scenes().AllWithTag(ITEM_TAG).size()); }

    // Taps once Kuvo is quiet, and answers the game's clip that the tap brought: a name or a question.
    std::string TapAndListen(const Object& target, const std::string& gameKeys) {
        AwaitQuiet();
        driver->TakeHeard();
        Tap(target);
        Wait(0.1f);
        for (const Heard& heard : driver->TakeHeard()) {
            if (heard.clip.starts_with("word.") || heard.clip.starts_with(gameKeys)) return heard.clip;
        }
        return "";
    }

    // The statistics of a visit that counts no mistakes: one round, with at least that many taps.
    void ExpectOneRoundWithoutMistakes(int leastTaps) const {
        const auto play = OneFinishedPlay();
        ASSERT_TRUE(play);
        EXPECT_THAT(play->incorrectAnswerList, testing::IsEmpty());
        ASSERT_THAT(play->rounds, testing::SizeIs(1)) << "the whole visit is one round";
        EXPECT_EQ(play->rounds[0].correctAnswersCount, 1);
        EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 0);
        EXPECT_GE(play->rounds[0].totalClicksCount, leastTaps);
    }

    static bool IsCheer(const Heard& heard) {
        return heard.clip == "nice" || heard.clip == "doing great" || heard.clip == "well done";
    }
};
