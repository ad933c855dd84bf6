/*
 * Plays the comparison game, in which a child picks the sign that belongs between two groups of
 * pictures, and tests the dials that show or take each group's count. Comparing counts the
 * pictures actually drawn and works out the right sign from them, so its answers do not rest on
 * the game's own numbers. PlayAndCheckTheFile plays five rounds with one mistake and then checks
 * the filed play. DialPlay stays in the first round and works a dial by taps, holds and swipes,
 * gathering the numbers it reports.
 */
#include "games/math/common/DialTemplate.h"
#include "games/math/comparison/NumbersComparisonManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Comparing : PlayTest {
    NumbersComparisonManager& Game() const { return Running<NumbersComparisonManager>(); }

    // Rounds count from 1. The counter alone is not enough, since the round must also be open to
    // play.
    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
        Wait(0.6f);
    }

    // What a child would count on that side.
    static int Shown(const NumbersComparisonManager::Side& side) {
        // A picture belongs to the side whose own Animator is the one found above it.
        const auto isThere = [&](const Seen& picture) {
            return picture.object->FindAbove<Animator>() == side.objects->Find<Animator>();
        };
        return static_cast<int>(std::ranges::count_if(Sight::Take().pictures, isThere));
    }

    // Counts the screen afresh at each call, so it is right only while the round in question is
    // showing. With 3 on the left and 5 on the right it gives "<".
    std::string RightSign() const {
        const int left = Shown(Game().left), right = Shown(Game().right);
        return left == right ? "=" : left > right ? ">" : "<";
    }

    void TapTimes(const std::string& name, int times) {
        // The place is looked up once, so all the taps land on the same point even if the target
        // changes in between.
        const Vec2 at = Target(name).Center();
        for (int tap = 0; tap < times; ++tap) {
            driver->Tap(at);
            Wait(0.1f);
        }
    }

    // Plays all rounds with a wrong sign in the second; `prepare` comes before each choice.
    void PlayAndCheckTheFile(const std::string& tile, const std::function<void()>& prepare) {
        AddChild();
        OpenByTaps(tile);
        std::string missed;
        for (int round = 1; round <= 5; ++round) {
            AwaitRound(round);
            // Has to come before the dials are compared with the pictures: in the counting game
            // they agree only after `prepare` has turned them.
            prepare();
            EXPECT_EQ(Game().left.dial->currentNumber, Shown(Game().left));
            EXPECT_EQ(Game().right.dial->currentNumber, Shown(Game().right));
            if (round == 2) {
                // The file is expected to name the sum with its right sign, such as "3 < 5", and
                // not the sign that was wrongly chosen. It is put together here, while the round
                // is still showing.
                missed = fmt::format("{} {} {}", Shown(Game().left), RightSign(), Shown(Game().right));
                // "=" is wrong unless the sides are equal, and then "<" is.
                TapTimes(RightSign() == "=" ? "<" : "=", 3);  // Only the first counts.
                Wait(1);
            }
            Tap(RightSign());
        }
        AwaitEndScreen();
        const auto play = LeaveWithOneFinishedPlay();
        ASSERT_TRUE(play);
        EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
        ASSERT_THAT(play->rounds, SizeIs(5));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == 1 ? 1 : 0);
    }
};

TEST_F(Comparing, TheDialsShowTheCountsOnTheLowerLevels) {
    PlayAndCheckTheFile("comparison",
                        [this] { EXPECT_FALSE(CanPress("left dial") || CanPress("left dial more")); });
}

TEST_F(Comparing, TheSignsOpenOnlyOnceBothSidesAreCounted) {
    PlayAndCheckTheFile("comparison_count", [this] {
        // Taps the right sign before anything is counted. If it were accepted the round would be
        // won here, and the steps below would meet the wrong round.
        Tap(*Game().gameContainer->FindChild(RightSign()));
        TapTimes("left dial more", Shown(Game().left));
        driver->TakeHeard();
        Wait(1.2f);
        EXPECT_FALSE(HasHeard("ui/wrong"));
        const int count = Shown(Game().right);
        // Picks a wrong number that is one step from the right one and never nought, where the
        // dial already stands. A count of 5 gives 4, mended by "more"; a count of 1 gives 2,
        // mended by "less".
        const int wrongCount = count == 1 ? 2 : count - 1;
        TapTimes("right dial more", wrongCount);
        Wait(1.2f);
        EXPECT_TRUE(HasHeard("ui/wrong"));
        Tap(wrongCount < count ? "right dial more" : "right dial less");
        Wait(1.2f);
    });
}

// A group of one or two is drawn large, and the other group of its round at the very same size, so that
// the pictures' size never tells which side holds more.
TEST_F(Comparing, BothGroupsOfARoundAreDrawnAtOneSize) {
    Open("comparison");
    int mixedRounds = 0;
    for (int round = 1; round <= 5; ++round) {
        AwaitRound(round);
        std::vector<float> sides[2];
        for (const Seen& picture : Sight::Take().pictures) {
            for (int i = 0; i < 2; ++i) {
                const auto& side = i == 0 ? Game().left : Game().right;
                // The longer edge stands for a picture's size, so wide and tall pictures can be
                // compared.
                if (picture.object->FindAbove<Animator>() == side.objects->Find<Animator>())
                    sides[i].push_back(std::max(picture.rect.Size().x, picture.rect.Size().y));
            }
        }
        ASSERT_FALSE(sides[0].empty() || sides[1].empty());
        const auto [low, high] = std::ranges::minmax(sides[0]);
        EXPECT_NEAR(low, high, 1) << "round " << round;
        // The left pictures were just shown to be alike, so the first of them can stand for all.
        for (const float size : sides[1]) EXPECT_NEAR(size, sides[0].front(), 1) << "round " << round;
        // Only uneven rounds with a small group put the rule to the test: 2 against 6 counts, 2
        // against 2 does not.
        if (std::min(sides[0].size(), sides[1].size()) <= 2 && sides[0].size() != sides[1].size())
            ++mixedRounds;
        Tap(RightSign());
    }
    EXPECT_GT(mixedRounds, 0) << "no round set a small group against a larger one";
}

// The left dial of the counting game. The right one stays at nought, so the round never ends.
struct DialPlay : Comparing {
    // The listener is added only when the first round is open, so `reported` holds nothing from
    // the dial's own setting up.
    void SetUp() override {
        Open("comparison_count");
        AwaitRound(1);
        dial = Game().left.dial;
        dial->scrollNumberChanged.Add([this](Dial& changed) { reported.push_back(changed.currentNumber); });
    }

    // Moves a finger up the dial by `stride` pixels a frame.
    void Swipe(float stride, int frames) {
        Vec2 at = Target("left dial").Center();
        driver->Down(at);
        // The point moves before each call, so the finger travels stride times frames in all.
        // Screen y grows downwards, and a negative stride therefore swipes down.
        for (int frame = 0; frame < frames; ++frame) driver->Move(at -= Vec2{0, stride});
        driver->Up();
    }

    Ref<Dial> dial;
    std::vector<int> reported;
};

// "Less" at nought makes no tick. A held arrow then steps once at first, twice more by about a
// second, and stops when let go. The long hold ends at 9 with nine reports in all, so each number
// is reported once and pushing on at the end reports nothing.
TEST_F(DialPlay, AHeldArrowRepeatsAfterAPauseAndStopsAtTheEnd) {
    Tap("left dial less");
    Wait(0.2f);
    EXPECT_FALSE(HasHeard("ui/tick"));
    driver->Down(Target("left dial more").Center());
    Wait(0.6f);
    EXPECT_THAT(reported, ElementsAre(1));
    Wait(0.45f);
    driver->Up();
    Wait(1);
    EXPECT_THAT(reported, ElementsAre(1, 2, 3));
    driver->Hold(Target("left dial more").Center(), 4);
    EXPECT_EQ(dial->currentNumber, 9);
    EXPECT_THAT(reported, SizeIs(9));
}

TEST_F(DialPlay, ASlowDragStaysAndAFlickRollsOnInWholeNumbers) {
    // Slowly dragging 180 pixels moves two numbers, so one takes about 90. The quick 92 pixels
    // that follow are worth about one, and the other three come from rolling on. The last swipe
    // goes down hard and must stop at nought.
    Swipe(5, 36);
    Wait(2);
    EXPECT_EQ(dial->currentNumber, 2);
    EXPECT_NEAR(dial->scrollRect->Offset(), 2 * dial->itemHeight, 0.01f);
    Swipe(46, 2);
    Wait(2);
    EXPECT_EQ(dial->currentNumber, 2 + 1 + 3);
    Swipe(-150, 2);
    Wait(3);
    EXPECT_EQ(dial->currentNumber, 0);
}

TEST_F(DialPlay, EveryNumberCanBeReachedAfterTheRangeShrinks) {
    dial->SetNumbersRange(0, 12);
    driver->Hold(Target("left dial more").Center(), 5);
    EXPECT_EQ(dial->currentNumber, 12);
    dial->SetNumbersRange(0, 3);
    Wait(1);
    driver->Hold(Target("left dial less").Center(), 2);
    // The last four reports run through the whole new range, so no number was skipped and none
    // from the old range came after them.
    EXPECT_THAT(std::vector(reported.end() - 4, reported.end()), ElementsAre(3, 2, 1, 0));
}

TEST_F(DialPlay, ASilencedDialReportsNothingUntilItsNumberComesIn) {
    dial->SetDialToNumber(5);
    Wait(0.1f);
    dial->ResetDial();
    Wait(0.1f);
    EXPECT_THAT(reported, ElementsAre(5));
    // Silences the dial until it arrives at nought. The turn to 1 and the return to 0 go
    // unreported, the return ends the silence, and the next turn to 1 is reported.
    dial->SetDialToNumberWithoutEvent(0);
    TapTimes("left dial more", 1);
    TapTimes("left dial less", 1);
    EXPECT_THAT(reported, ElementsAre(5));
    TapTimes("left dial more", 1);
    EXPECT_THAT(reported, ElementsAre(5, 1));

    // A reset at nought leaves nothing silenced: the next turn is reported.
    TapTimes("left dial less", 1);
    dial->ResetDial();
    TapTimes("left dial more", 1);
    EXPECT_THAT(reported, ElementsAre(5, 1, 0, 1));
}

TEST_F(DialPlay, ADialMadeForLargerNumbersReachesItsLast) {
    Dial& large = AddDial(*Game().gameContainer, "large", {0, 60}, 81);
    Wait(0.1f);
    driver->Hold(Target("large more").Center(), 20);
    EXPECT_EQ(large.currentNumber, 81);
}

}  // namespace
