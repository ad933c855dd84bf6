/*
 * Plays the letter, number and pairs games as a child would and checks what they show, say, save
 * and file. The helpers of FirstGames find the right card from the last spoken question, so a test
 * must read Asked before the next question is spoken or the heard history is taken. Running()
 * means the game loaded at that moment; after a restart it is a different object, which is why
 * references to the old one are watched and not reused. Later tests cover the best time, replay,
 * leaving during the ending, the developer panel and the changing meadow.
 */
#include "play/FirstGames.h"

#include "framework/feedback/GameTimeDisplay.h"
#include "framework/mascot/Mascot.h"
#include "games/language/tapletter/Alphabet2Manager.h"
#include "platform/Platform.h"

using testing::ElementsAre;

using testing::SizeIs;

namespace {

struct TapGame : FirstGames, testing::WithParamInterface<const char*> {};

TEST_P(TapGame, IsPlayedFromTheStartPageToItsEndAndBack) {
    Start();
    AddChild();
    OpenByTaps(GetParam());
    AwaitProgress(0, 6);
    Answer(false);
    // Read before the next answer, while the last question heard is still the one that was missed.
    const std::string missed = Asked();
    EXPECT_FALSE(Running().canPlay);
    std::string before;
    for (int round = 0; round < 6; ++round) {
        Answer(true);
        // std::exchange stores the present question and returns the one before, so neighbouring
        // rounds are compared. It must come before the wait for progress, after which a new
        // question may already have been spoken.
        EXPECT_NE(std::exchange(before, Asked()), Asked());
        AwaitProgress(round + 1, 6);
    }
    AwaitEndScreen();
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
    ASSERT_THAT(play->rounds, SizeIs(6));
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 1);
    // The wrong tap and the right tap that followed it.
    EXPECT_EQ(play->rounds[0].totalClicksCount, 2);
    EXPECT_EQ(play->rounds[1].incorrectAnswersCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Tiles, TapGame, testing::Values("tap_letter", "tap_number"));

struct Pairs : FirstGames, testing::WithParamInterface<const char*> {};

TEST_P(Pairs, IsPlayedFromTheStartPageToItsEndAndBack) {
    Start();
    OpenByTaps(GetParam());
    auto& game = Running<MemoryManager>();
    EXPECT_GE(game.cardSets.size(), 16u);
    for (int round = 0; round < game.SESSION_COUNT; ++round) {
        // The game counts rounds from 1, the loop from 0.
        Await("the round", [&] { return game.canPlay && game.sessionCounter == round + 1; });
        const auto words =
            std::ranges::count_if(game.cards, [](const auto& card) { return !card->word->text.empty(); });
        // At difficulty 3 one card of each pair carries its word, so there are as many words as
        // sets; at other levels no card has text.
        EXPECT_EQ(words, game.difficulty == 3 ? game.numberOfSets : 0);
        // The mismatch comes first, while each card still has a closed partner. Both cards must be
        // shut again before the pairs are solved, because TurnTwo picks among closed cards only.
        TurnTwo(false);
        EXPECT_TRUE(std::ranges::none_of(game.cards, [](const auto& card) { return card->IsOpen(); }));
        for (int pair = 0; pair < game.numberOfSets; ++pair) TurnTwo(true);
        AwaitProgress(round + 1, game.SESSION_COUNT);
    }
    EXPECT_EQ(HasHeard(game.cards[0]->Set().cardAudio.Name()), game.difficulty == 0);
    EXPECT_TRUE(HasHeard("ui/wrong"));
    AwaitEndScreen();
    LeaveGame();
}

INSTANTIATE_TEST_SUITE_P(Tiles, Pairs,
                         testing::Values("pairs_egg", "pairs_chick", "pairs_chicken", "pairs_words"));

TEST_F(FirstGames, AnAlphabetTooSmallToVaryStillPlays) {
    // With one letter the second question cannot differ from the first, so this test does not
    // compare them. The letters are replaced before the game opens.
    for (const auto& letters : {std::vector<std::string>{"A"}, {"M", "N"}}) {
        Start();
        Shell().appSettings->languageSettings[0].alphabet.letters = letters;
        Open("tap_letter");
        Answer(true);
        Answer(true);
        EXPECT_EQ(Running().sessionCounter, 2);
    }
}

TEST_F(FirstGames, TheEndScreenKeepsTheBestTimeAndItsBalloonsPop) {
    Open("tap_number");
    AwaitTurn();
    // This is the playing time to be recorded: 65 seconds, shown as "1" and "5" and saved as 65.
    Wait(65);
    AnswerEveryRound();
    // Kuvo stays in sight to celebrate: a thumb up while he says so, then a dance.
    const Mascot& kuvo = *Running().kuvo->object().FindBelow<Mascot>();
    std::set<Mascot::Pose> poses;
    bool showsBest = false;
    // Called from inside the conditions of Await, so it samples again and again while time passes.
    // The set and the |= keep what was seen only briefly, which a single look at the end would
    // miss.
    const auto watch = [&] {
        if (kuvo.object().alpha > 0) poses.insert(kuvo.pose);
        const GameTimeDisplay& display = *Shell().gameTimeDisplay;
        showsBest |= display.uiElements->IsActive() && display.bestTimeElements->IsActive();
    };
    Await("the record", [&] {
        watch();
        return HasHeard("highscore");
    });
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("1") && ShowsText("5") && ShowsPicture("emoji/trophy"));
    EXPECT_EQ(Prefs().GetInt("tap_numberbestTime"), 65)
        << "only the time in which the child could play counts";
    Await("the balloons", [&] {
        watch();
        return Running().balloonManager->IsActive();
    });
    EXPECT_FALSE(showsBest) << "a first play has no earlier time to show beside its own";
    EXPECT_TRUE(poses.contains(Mascot::Pose::ThumbsUp) && poses.contains(Mascot::Pose::Dance));

    // Held as a Ref because it turns false once its object is destroyed; that is how the popped
    // balloon is recognised.
    const Ref<Object> balloon = Target("balloon").object;
    Tap("balloon");
    Wait(0.3f);
    EXPECT_FALSE(balloon);

    // A second tap on the button that is already restarting changes nothing.
    const Ref<BaseSessionedGameManager> first = Running();
    Tap("restart");
    Tap("restart");
    Await("a fresh game", [&] { return !first; });
    AwaitTurn();
    EXPECT_THAT(Scenes().All(), SizeIs(2));
    EXPECT_TRUE(Shell().IsFromRestart);
    // Slower than the first play, so 65 stays the record and both times are shown: "1:5" for the
    // best and "1:10" for this one. Seconds have no leading zero.
    Wait(70);
    AnswerEveryRound();
    Await("the time", [this] { return ShowsPicture("emoji/stopwatch"); });
    EXPECT_EQ(Prefs().GetInt("tap_numberbestTime"), 65);
    const GameTimeDisplay& display = *Shell().gameTimeDisplay;
    EXPECT_TRUE(display.bestTimeElements->IsActive());
    EXPECT_EQ(display.bestMinutesText->text + ":" + display.bestSecondsText->text, "1:5");
    EXPECT_EQ(display.minutesText->text + ":" + display.secondsText->text, "1:10");
}

TEST_F(FirstGames, ReplayRepeatsTheQuestionButNeverOverSpeech) {
    Open("tap_letter");
    AwaitTurn();
    // The name must be taken before TakeHeard, since Asked searches the same history. Clearing it
    // then keeps the original question out of the count below.
    const std::string clip = "letter." + Asked();
    driver->TakeHeard();
    const Vec2 replay = Target("replay").Center();
    driver->Tap(replay);
    // Follows the first tap with no wait, so it falls while the repeated question is being spoken
    // and must add nothing.
    driver->Tap(replay);
    EXPECT_EQ(std::ranges::count(driver->HeardSoFar(), clip, &Heard::clip), 1);
}

TEST_F(FirstGames, BackNeedsAHoldAndLeavingAtAnyMomentOfTheEndingIsClean) {
    Open("tap_number");
    driver->Hold(Target("back").Center(), 0.3f);
    Wait(2);
    EXPECT_EQ(driver->SceneName(), "TapNumber");
    LeaveGame();

    // Each delay leaves at a different point of the ending. The 12 seconds in the menu give
    // anything still pending from the game time to show itself there.
    for (const float delay : {0.0f, 2.4f, 4.0f, 7.0f, 15.0f}) {
        Open("tap_number");
        AnswerEveryRound();
        Wait(delay);
        LeaveGame();
        Wait(12);
        EXPECT_EQ(driver->SceneName(), "Menu");
        EXPECT_FALSE(CanPress("restart") || Shell().dimmer->IsActive() ||
                     Shell().gameTimeDisplay->uiElements->IsActive())
            << delay;
        EXPECT_TRUE(CanPress("back") && CanPress("settings")) << delay;
    }
    // The default of -1 tells a value that was never saved from a real 0.
    EXPECT_EQ(Prefs().GetInt("ingame_block_show_and_stay_times_left", -1), 0);
}

TEST_F(FirstGames, TheDeveloperPanelEndsARoundEarlyAndItIsRecordedOnce) {
    Start();
    AddChild();
    Shell().appSettings->isDevTestModeEnabled = true;
    Open("tap_number");
    LeaveGame();
    auto& game = Open("tap_number");
    EXPECT_EQ(game.SESSION_COUNT, 10);
    Tap("dev");
    // The place is found beforehand so that the tap can land in the short gap after the round is
    // counted and before canPlay opens it.
    const Vec2 endRound = Target("End round").Center();
    Await("the question", [&] { return game.sessionCounter == 1; });
    ASSERT_FALSE(game.canPlay);
    driver->Tap(endRound);
    // Long enough for the opening that was already under way to come due; it must not make the
    // ended round playable.
    Wait(2);
    EXPECT_FALSE(game.canPlay) << "the round that ended is not opened after all";

    Tap("Rounds -");
    EXPECT_EQ(game.SESSION_COUNT, 9);
    Tap("Scripts");
    Tap("Tamil");
    Tap("convert");
    EXPECT_TRUE(ShowsText("भक्त"));
    Tap("ScriptsClose");
    const auto games = Shell().appSettings->menuLocaleSettings.GetAllGameSettings();
    Tap("Suggest");
    Tap("Game number");
    // The panel takes a position in the list, so it is worked out from the list and stays right if
    // games are added or moved.
    driver->Type(
        std::to_string(std::ranges::find(games, "pairs_egg", &GameSettings::productId) - games.begin()));
    Tap("Mistakes");
    driver->Type("0");
    Tap("Apply");
    Target("suggestion");
    Tap("Close");
    Tap("End game");
    Await("the end", [&] { return game.isGameEnded; });
    // The play just ended comes first with its single round; the visit left at once comes after it
    // as unfinished.
    EXPECT_THAT(FiledSessions().at(0)->rounds, SizeIs(1));
    EXPECT_EQ(FiledSessions().at(1)->status, GameSessionStatus::Unfinished);
}

TEST_F(FirstGames, TheMeadowChangesFromStartToStart) {
    // Three pictures take turns, so the fourth start shows the first again.
    for (const char* picture : {"meadow/morning", "meadow/rainbow", "meadow/evening", "meadow/morning"}) {
        Start().Wait(1);
        EXPECT_TRUE(ShowsPicture(picture)) << picture;
    }
}

}  // namespace
