/*
 * Drives a counting game by simulated taps and checks what is spoken, which hand shows and when
 * play closes. The fixture lets running speech end before it taps a number, since a tap made over
 * speech may have a different result. Clips gather in the driver, and TakeHeard empties that
 * store, so a later HasHeard sees just what came after it. One parameterised test plays a whole
 * game in several editions. The remaining tests each pin a narrower rule about text, timing or
 * clips, down to packs that bring no cheer.
 */
#include "games/math/numbershand/NumbersManager.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct CountingHand : PlayTest {
    NumbersManager& Game() const { return Running<NumbersManager>(); }

    // Both conditions are awaited together, so that a test's first tap falls neither on a closed
    // game nor on speech that is still running.
    void AwaitPlay() {
        Await("the numbers", [&] { return Game().canPlay && !Shell().sm->speechAudioSource->IsPlaying(); });
    }
    void AwaitSilence() {
        Await("silence", [&] { return !Shell().sm->speechAudioSource->IsPlaying(); });
    }
    // Taps a number's button once Kuvo has finished speaking.
    void TapNumber(int number) {
        AwaitSilence();
        Tap(fmt::format("number {}", number));
        Wait(0.1f);
    }
    // Counts the end events in the log text, so a game that ends twice gives 2. Stepping one
    // character past each match lets the next search find a later one, and npos ends the loop.
    int EndsOfTheGame() const {
        int ends = 0;
        for (std::size_t at = 0; (at = log.Text().find("value:End_game", at)) != std::string::npos; ++at)
            ++ends;
        return ends;
    }
};

struct CountingTile : CountingHand, testing::WithParamInterface<std::pair<const char*, const char*>> {};

// A repeated number and the hand count for nothing; five different numbers end the game.
TEST_P(CountingTile, ShowsEachTappedNumberOnTheHandAndEndsAfterFive) {
    const auto& [edition, tile] = GetParam();
    Start(edition);
    // A child is added before the game opens where the edition collects data. Elsewhere nothing is
    // filed, and the test returns before it looks for a finished play.
    const bool keepsStatistics = Shell().appSettings->profileLocaleSettings.hasDataCollectionEnabled;
    if (keepsStatistics) AddChild();
    OpenByTaps(tile);
    AwaitPlay();
    // All that follows counts from the first number of the range, so one test serves tiles that
    // start at different numbers. If the range began at 6, a tap on 8 would have to bring the hand
    // to 8 - 6 + 1 = 3.
    const int first = Game().NumbersRange.From;
    const auto& numerals = Shell().appSettings->currentLanguageSettings->numbers;
    for (int number = first; number < first + 5; ++number)
        EXPECT_TRUE(ShowsText(numerals.at(number))) << number;
    // Before any tap the hand already stands at 5.
    EXPECT_EQ(Game().hand->currentNumber, 5);

    // The first tap speaks the number and the second the hand. No TakeHeard comes between them, so
    // both clips can be looked for at once. The number is tapped again in the loop below and still
    // counts once towards the five.
    TapNumber(first + 1);
    TapNumber(first + 1);
    EXPECT_TRUE(HasHeard("number." + std::to_string(first + 1)) && HasHeard("numbershand.hand"));
    AwaitSilence();
    Tap(Game().staticHand ? "resting hand" : "hand");
    Wait(0.1f);
    EXPECT_TRUE(HasHeard("numbershand.fingers"));
    for (int number = first; number < first + 5; ++number) {
        TapNumber(number);
        EXPECT_TRUE(HasHeard("number." + std::to_string(number)));
        Wait(0.5f);
        EXPECT_EQ(Game().hand->currentNumber, number - first + 1);
        // Where there is a second, static hand it stays at 5 while the other one follows the taps.
        if (Game().staticHand) EXPECT_EQ(Game().staticHand->currentNumber, 5);
    }
    EXPECT_FALSE(Game().canPlay);
    AwaitEndScreen();
    EXPECT_EQ(EndsOfTheGame(), 1);
    if (!keepsStatistics) return;

    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
    ASSERT_THAT(play->rounds, SizeIs(1));
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 0);
    // The least number of clicks is 2 on the repeated number, 1 on the hand and 5 in the loop, so
    // 8. Taps that do not advance the game are counted as clicks too, yet not as mistakes.
    EXPECT_GE(play->rounds[0].totalClicksCount, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, CountingTile,
    testing::Values(std::pair{"English", "numbers_hand"}, std::pair{"English", "numbers_hand_ten"},
                    std::pair{"Sweden", "numbers_hand_ten"}, std::pair{"Poland", "numbers_hand"},
                    std::pair{"Hindi", "numbers_hand"}, std::pair{"Hindi", "numbers_hand_ten"}));

// Tamil schools teach the digits 0 to 9, and so the numbers are written so in Tamil, up to ten alike.
TEST_F(CountingHand, WritesTamilNumbersAsItsSchoolsDo) {
    StartWithChild("Hindi", "ta");
    OpenByTaps("numbers_hand_ten");
    AwaitPlay();
    for (int number = Game().NumbersRange.From; number < Game().NumbersRange.To; ++number)
        EXPECT_TRUE(ShowsText(std::to_string(number))) << number;
    // This is the Tamil digit six, which must not appear in place of the 6.
    EXPECT_FALSE(ShowsText("௬"));
}

// The hand shows each number as it is tapped, not a moment later.
TEST_F(CountingHand, TheHandChangesWithTheTap) {
    Open("numbers_hand");
    AwaitPlay();
    // The row goes up and down and comes back to 4 and 1, so a number tapped before must still
    // change the hand. TapNumber is not used because its wait of 0.1 seconds would hide a late
    // change.
    for (const int number : {3, 1, 4, 2, 4, 1}) {
        AwaitSilence();
        Tap(fmt::format("number {}", number));
        Wait(1.0f / 30);
        EXPECT_EQ(Game().hand->currentNumber, number);
        // The finger picture for a count lies at index count - 1, and exactly one may be active:
        // for 3 that is fingers[2].
        for (int count = 1; count <= std::ssize(Game().hand->fingers); ++count)
            EXPECT_EQ(Game().hand->fingers[count - 1]->IsActiveInTree(), count == number) << count;
    }
}

TEST_F(CountingHand, OneNumberSpeaksItselfAndTheHandByTurns) {
    Open("numbers_hand");
    AwaitPlay();
    for (const char* clip : {"number.3", "numbershand.hand", "number.3"}) {
        driver->TakeHeard();
        TapNumber(3);
        EXPECT_TRUE(HasHeard(clip)) << clip;
    }
    // Three taps on the same button still make one tapped number.
    EXPECT_EQ(Game().TappedNumbersCount(), 1);
    AwaitSilence();
    // The third tap spoke the number, so the hand's clip is due next. Tapping the hand itself must
    // not disturb that turn, and its own clip is dropped before the check.
    Tap("hand");
    driver->TakeHeard();
    TapNumber(3);
    EXPECT_TRUE(HasHeard("numbershand.hand"));
}

TEST_F(CountingHand, KuvoSpeaksHisClipsInTurnButNotOverOthers) {
    Open("numbers_hand");
    AwaitPlay();
    TapNumber(2);
    // The number is still being spoken here. Its clip is dropped, and the tap that follows must
    // bring nothing. That refused tap must not use up a turn either, because the loop below still
    // begins with the first clip and returns to it after the third.
    driver->TakeHeard();
    Tap("Kuvo");
    Wait(0.1f);
    EXPECT_FALSE(HasHeard("numbershand.kuvo.1"));
    for (const char* clip :
         {"numbershand.kuvo.1", "numbershand.kuvo.2", "numbershand.kuvo.3", "numbershand.kuvo.1"}) {
        AwaitSilence();
        Tap("Kuvo");
        Wait(0.1f);
        EXPECT_TRUE(HasHeard(clip)) << clip;
    }
}

// With ten rounds the fifth number is also the one that cheers, and nothing may open play again.
TEST_F(CountingHand, TheFifthNumberClosesPlayAndEndsTheGameOnce) {
    Open("numbers_hand");
    AwaitPlay();
    ASSERT_EQ(Game().SESSION_COUNT, 10);
    // The points are read while play is open, so the taps after its close need no lookup of the
    // buttons.
    const Vec2 four = Target("number 4").Center(), five = Target("number 5").Center();
    for (const int number : {1, 2, 3, 4, 5}) TapNumber(number);
    EXPECT_FALSE(Game().canPlay);
    driver->TakeHeard();
    for (const Vec2 at : {five, five, four, five}) {
        driver->Tap(at);
        Wait(0.6f);
    }
    AwaitEndScreen();
    // Leaves time for a second end to show itself, should one of the late taps have started it.
    Wait(3);
    EXPECT_EQ(EndsOfTheGame(), 1);
    EXPECT_FALSE(HasHeard("number.4") || HasHeard("numbershand.hand"));
    EXPECT_EQ(Game().hand->currentNumber, 5);
}

// The cheer falls due with the end of the game, and a language with no cheers ends at the same time.
TEST_F(CountingHand, NoCheerToSpeakKeepsTheTimeOfTheEnd) {
    std::vector<float> lengths;
    for (const bool hasCheers : {true, false}) {
        Start();
        Open("numbers_hand");
        // Emptied after opening, so the two passes differ in nothing but the list of cheers.
        if (!hasCheers) Game().cheeringClips.clear();
        AwaitPlay();
        for (const int number : {1, 2, 3, 4}) TapNumber(number);
        AwaitSilence();
        const float tapped = Time::Now();
        Tap("number 5");
        // Drops what was heard up to and including the tap on five, so that the count below starts
        // with what the end of the game brings.
        driver->TakeHeard();
        Await("the end", [&] { return Game().isGameEnded; });
        lengths.push_back(Time::Now() - tapped);
        Wait(0.1f);
        // Entries without text are left out, so sound effects do not count as speech.
        const auto spoken = std::ranges::count_if(driver->HeardSoFar(),
                                                  [](const Heard& heard) { return !heard.text.empty(); });
        EXPECT_EQ(spoken, hasCheers ? 2 : 1);  // A cheer and the end, or the end alone.
    }
    EXPECT_NEAR(lengths[0], lengths[1], 0.05f);
}

// The Punjabi pack brings neither cheers nor an end of the game.
TEST_F(CountingHand, PunjabiEndsWithoutACheerOrAnEndClip) {
    Start("Hindi");
    Tap("language");
    Tap("language pa");
    Wait(1);
    Open("numbers_hand");
    AwaitPlay();
    EXPECT_TRUE(ShowsText("\xE0\xA9\xA7"));  // Gurmukhi one.
    for (const int number : {1, 2, 3, 4, 5}) TapNumber(number);
    driver->TakeHeard();
    Await("the end", [&] { return Game().isGameEnded; });
    Wait(1);
    // The list must be wholly empty: neither speech nor a sound may stand in for the clips that
    // the pack lacks.
    EXPECT_THAT(driver->HeardSoFar(), IsEmpty());
}

}  // namespace
