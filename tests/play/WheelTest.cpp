#include "games/math/wheel/MultiplicationWheelGameManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Game = MultiplicationWheelGameManager;

struct Wheeling : PlayTest {
    Game& Running() const { return PlayTest::Running<Game>(); }

    void ChooseTable(int table) {
        Await("the balls", [&] { return Running().numberBalls.back()->IsActive(); });
        Wait(0.5f);
        Tap(fmt::format("ball {}", table));
    }

    // The slots that show a "?" now, by the names of their answers.
    std::vector<std::string> Questions() const {
        std::vector<std::string> names;
        for (const Seen& target : Sight::Take().targets) {
            const Text* text = target.object->FindBelow<Text>();
            if (target.name.ends_with(" answer") && text && text->text == "?") names.push_back(target.name);
        }
        return names;
    }
    static int SlotOf(const std::string& answerName) {
        return std::stoi(answerName.substr(std::string("slot ").size())) - 1;
    }
    int ProductOf(const std::string& answerName) const {
        const Game::Task& task = Running().tasks.at(SlotOf(answerName));
        return task.numOne * task.numTwo;
    }

    void AwaitRound(int round) {
        Await("the round", [&] { return Running().sessionCounter == round && !Questions().empty(); });
    }

    // Steps the dial with its arrows, as a child who counts would.
    void DialTo(int number) {
        const Dial& dial = Running().GetDial();
        for (int taps = 0; dial.currentNumber != number; ++taps) {
            ASSERT_LT(taps, 200);
            Tap(dial.currentNumber < number ? "dial more" : "dial less");
            Wait(0.05f);
        }
        Wait(0.1f);
    }

    void Answer(const std::string& answerName, int number) {
        Tap(answerName);
        Wait(0.2f);
        DialTo(number);
        Tap("confirm");
        Wait(0.2f);
    }

    // Flicks across the screen until every number has flown off, or gives up.
    void SpinUntilTheEnd() {
        for (int flick = 0; flick < 300 && !Running().isGameEnded; ++flick) {
            Vec2 at{1000, 150};
            driver->Down(at);
            for (int frame = 0; frame < 8; ++frame) driver->Move(at -= Vec2{70, -20});
            driver->Up();
            Wait(0.5f);
        }
    }

    bool ShowsDial() const { return CanPress("confirm"); }
    int TimesHeard(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(driver->HeardSoFar(), clip, &Heard::clip));
    }
};

struct WheelTile : Wheeling, testing::WithParamInterface<const char*> {};

// A whole game by touch: the table, three rounds of questions with a wrong product and a change of
// mind in the second, and the spin that ends it.
TEST_P(WheelTile, FillsInEveryRoundAndEndsOnceTheWheelIsEmpty) {
    Start(GetParam());
    const bool keepsStatistics = Shell().appSettings->profileLocaleSettings.hasDataCollectionEnabled;
    if (keepsStatistics) AddChild();
    OpenByTaps("multiplication_wheel");
    ChooseTable(7);
    std::string missed;
    for (int round = 1; round <= 3; ++round) {
        AwaitRound(round);
        std::vector<std::string> questions = Questions();
        EXPECT_THAT(questions, SizeIs(round == 1 ? 3 : 5));
        EXPECT_TRUE(ShowsText("7x"));
        if (round == 2) {
            // Left half dialled for another: it keeps its number, and the dial finds it again.
            Tap(questions[0]);
            DialTo(3);
            Tap(questions[1]);
            Wait(0.2f);
            EXPECT_EQ(Running().wheelTextNumsPairs[SlotOf(questions[0])].answer->text, "3");
            Tap(questions[0]);
            Wait(0.2f);
            EXPECT_EQ(Running().GetDial().currentNumber, 3);

            const int wrong = ProductOf(questions[0]) + 1;
            DialTo(wrong);
            missed = fmt::format("7 x {}", SlotOf(questions[0]) + 1);
            Tap("confirm");
            Wait(0.3f);
            Tap("confirm");  // Within the second: neither counted nor listed.
            Wait(1.2f);
            EXPECT_TRUE(ShowsDial());
        }
        for (const std::string& question : questions) Answer(question, ProductOf(question));
        EXPECT_FALSE(ShowsDial());
    }
    Await("the spoken spin", [&] { return HasHeard("wheel.spin"); });
    EXPECT_FALSE(Running().isGameEnded);
    Await("the hand", [&] { return ShowsPicture("emoji/backhand-index-pointing-up"); });
    SpinUntilTheEnd();
    ASSERT_TRUE(Running().isGameEnded);
    AwaitEndScreen();
    if (!keepsStatistics) return;

    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
    ASSERT_THAT(play->rounds, SizeIs(3));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, WheelTile, testing::Values("English", "Poland", "Lithuania", "Hindi"));

// Plays the rounds of a game already begun, up to the wheel.
struct AtTheWheel : Wheeling {
    void PlayTheRounds() {
        for (int round = 1; round <= Running().SESSION_COUNT; ++round) {
            AwaitRound(round);
            for (const std::string& question : Questions()) Answer(question, ProductOf(question));
        }
        Await("the wheel", [&] { return Running().fortuneWheel->allowRotation; });
    }
};

TEST_F(Wheeling, OnlyTheFirstBallChoosesTheTable) {
    Open("multiplication_wheel");
    ChooseTable(3);
    Tap("ball 5");
    AwaitRound(1);
    Wait(3);
    EXPECT_TRUE(ShowsText("3x"));
    EXPECT_EQ(Running().sessionCounter, 1);
    EXPECT_EQ(TimesHeard("wheel.intro"), 1);
    EXPECT_EQ(Running().GetDial().currentNumber, 0);
    Tap(Questions().front());
    driver->Hold(Target("dial more").Center(), 12);
    EXPECT_EQ(Running().GetDial().currentNumber, 30);  // The dial reaches the table's largest product.
}

// Back leads to the table choice with nothing of the rounds left running, and a table dealt again
// answers only at its own questions.
TEST_F(Wheeling, BackReturnsToTheChoiceAndLeavesNothingRunning) {
    Open("multiplication_wheel");
    ChooseTable(6);
    AwaitRound(1);
    const std::vector<std::string> first = Questions();
    for (std::size_t i = 1; i < first.size(); ++i) Answer(first[i], ProductOf(first[i]));
    Tap(first[0]);
    ASSERT_TRUE(ShowsDial());
    driver->Hold(Target("back").Center(), 0.6f);
    Wait(0.5f);
    EXPECT_TRUE(Running().IsChoosingTable());
    EXPECT_FALSE(Running().GetDial().object().IsActiveInTree());
    EXPECT_EQ(Running().CurrentPair(), nullptr);
    EXPECT_THAT(Questions(), IsEmpty());

    // A round finished just before back neither ends nor starts another behind the choice.
    ChooseTable(6);
    AwaitRound(1);
    for (const std::string& question : Questions()) Answer(question, ProductOf(question));
    Wait(0.2f);
    driver->Hold(Target("back").Center(), 0.6f);
    driver->TakeHeard();
    Wait(8);
    EXPECT_EQ(Running().sessionCounter, 1);
    EXPECT_TRUE(Running().IsChoosingTable());
    for (const Heard& heard : driver->HeardSoFar()) EXPECT_EQ(heard.clip, "wheel/pop");  // Balls only.
    for (const WheelTextNumsPair& pair : Running().wheelTextNumsPairs)
        EXPECT_FALSE(pair.answerAnimator->IsIn("Shake"));

    ChooseTable(4);
    AwaitRound(1);
    const std::vector<std::string> questions = Questions();
    EXPECT_THAT(questions, SizeIs(3));
    EXPECT_TRUE(ShowsText("4x"));
    for (const WheelTextNumsPair& pair : Running().wheelTextNumsPairs) {
        if (pair.isQuestion) continue;
        Tap(pair.answerButton->object());
        Wait(0.2f);
        EXPECT_FALSE(ShowsDial()) << pair.answer->text;
    }
    Tap(questions[0]);
    driver->Hold(Target("dial more").Center(), 12);
    EXPECT_EQ(Running().GetDial().currentNumber, 40);  // The table of six left no numbers beyond.
    for (const std::string& question : questions) Answer(question, ProductOf(question));
    Await("the second round", [&] { return Running().sessionCounter == 2; });
}

// The wheel turns only once it is on; a finger held still stops it; each slot's answer flies before
// its multiplier, one number at a time, until all are 300 units out; then the game ends once.
TEST_F(AtTheWheel, FlingsTheNumbersOffOneAtATimeAndEndsTheGameOnce) {
    AddChild();
    OpenByTaps("multiplication_wheel");
    ChooseTable(9);
    AwaitRound(1);
    const Vec2 before = Running().wheelTextNumsPairs[0].AnswerObject().WorldPosition();
    driver->Drag({1000, 150}, {300, 350}, 0.2f);
    Wait(0.5f);
    EXPECT_EQ(Running().wheelTextNumsPairs[0].AnswerObject().WorldPosition(), before);

    PlayTheRounds();
    FortuneWheel& wheel = *Running().fortuneWheel;
    driver->Down({1000, 150});
    for (int frame = 0; frame < 6; ++frame) driver->Move({1000.0f - 60 * static_cast<float>(frame + 1), 150});
    EXPECT_GT(wheel.angularVelocity, 100);
    driver->Wait(0.1f);
    EXPECT_EQ(wheel.angularVelocity, 0);
    driver->Up();

    const Vec2 center = Running().centralWheel->WorldPosition();
    for (int flick = 0; flick < 300 && !wheel.isAllNumbersFlewAway; ++flick) {
        driver->Down({1000, 150});
        for (int frame = 0; frame < 8; ++frame) {
            driver->Move({1000.0f - 70 * static_cast<float>(frame + 1), 150});
            int flying = 0;
            for (const WheelTextNumsPair& pair : Running().wheelTextNumsPairs) {
                EXPECT_TRUE(pair.isAnswerAnimating || !pair.isNum1Animating);
                for (const auto& [number, animating] :
                     {std::pair{&pair.Num1Object(), pair.isNum1Animating},
                      std::pair{&pair.AnswerObject(), pair.isAnswerAnimating}}) {
                    const float out = Distance(number->WorldPosition(), center);
                    if (animating && out <= WheelTextNumsPair::AWAY_DISTANCE) ++flying;
                    if (!animating) EXPECT_LT(out, 70);
                }
            }
            EXPECT_LE(flying, 1);
        }
        driver->Up();
        Wait(0.5f);
    }
    ASSERT_TRUE(wheel.isAllNumbersFlewAway);
    for (const WheelTextNumsPair& pair : Running().wheelTextNumsPairs) {
        for (const Object* number : {&pair.Num1Object(), &pair.AnswerObject()})
            EXPECT_GT(Distance(number->WorldPosition(), center), WheelTextNumsPair::AWAY_DISTANCE);
    }
    AwaitEndScreen();
    const std::string& lines = log.Text();
    EXPECT_EQ(lines.find("value:End_game"), lines.rfind("value:End_game"));
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->rounds, SizeIs(3));
    EXPECT_EQ(play->status, GameSessionStatus::Finished);
}

// Once the numbers have begun to fly, back starts the game afresh at the table choice.
TEST_F(AtTheWheel, BackOnTheWheelStartsTheGameAfresh) {
    AddChild();
    OpenByTaps("multiplication_wheel");
    ChooseTable(2);
    PlayTheRounds();
    driver->Drag({1000, 150}, {200, 350}, 0.15f);
    driver->Hold(Target("back").Center(), 0.6f);
    Await("a new game",
          [&] { return !Running().fortuneWheel->allowRotation && Running().IsChoosingTable(); });
    ChooseTable(5);
    AwaitRound(1);
    EXPECT_THAT(Questions(), SizeIs(3));
    EXPECT_TRUE(ShowsText("5x"));
    driver->Hold(Target("back").Center(), 0.6f);
    Await("the choice", [&] { return Running().IsChoosingTable(); });
    LeaveGame();
    const auto sessions = FiledSessions();
    ASSERT_THAT(sessions, SizeIs(2));
    EXPECT_EQ(sessions[1]->status, GameSessionStatus::Unfinished);
    EXPECT_THAT(sessions[1]->rounds, SizeIs(2));
}

// The game loads no packs, so its cheers come with its scene, in every language it is offered in.
TEST_F(Wheeling, CheersAfterARoundInALanguageOfPacks) {
    Start("Hindi");
    Tap("language");
    Tap("language ta");
    Wait(1);
    Open("multiplication_wheel");
    ChooseTable(2);
    AwaitRound(1);
    for (const std::string& question : Questions()) Answer(question, ProductOf(question));
    Await("the second round", [&] { return Running().sessionCounter == 2; });
    EXPECT_TRUE(HasHeard("nice") || HasHeard("doing great") || HasHeard("well done"));
    EXPECT_TRUE(HasHeard("wheel.intro"));
}

}  // namespace
