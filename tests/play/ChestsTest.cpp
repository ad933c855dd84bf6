#include "games/math/chests/ChestQuestions.h"
#include "games/math/chests/TreasureAdditionManagers.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Chests : PlayTest {
    TreasureCountingManager& Game() const { return Running<TreasureCountingManager>(); }
    TreasureScroller& Wheel() const { return *Game().CurrentScroller(); }

    void AwaitRound(int round) {
        Await(fmt::format("round {}", round),
              [&] { return Game().sessionCounter == round && Game().CurrentScroller() && Wheel().isActive; });
    }

    // The number in the wheel's box, as the child reads it.
    int Shown() const { return Wheel().activeNumber ? std::stoi(Wheel().activeNumber->text) : -1; }

    // The number that a child reads in the live wheel's box.
    int SeenInBox() const {
        const Vec2 box = PixelOf(*Wheel().activeBox);
        for (const Seen& seen : Sight::Take().texts) {
            if (seen.rect.Contains(box) && seen.object->tag == TreasureScroller::CLICKABLE)
                return std::stoi(seen.name);
        }
        return -1;
    }

    // Taps the live wheel's arrows until it shows `number`.
    void TurnTo(int number) {
        const int round = Game().sessionCounter;
        for (int taps = 0; Shown() != number; ++taps) {
            ASSERT_LT(taps, 30) << "the wheel never came to " << number;
            Tap(fmt::format("wheel {} {}", round, Shown() < number ? "up" : "down"));
        }
    }

    // What the question on the board asks, read from the screen: pictures counted, or a sum written out.
    int Asked() const {
        if (auto* numbers = dynamic_cast<TreasureCountingAdditionNumbersManager*>(&Game())) {
            const int left = std::stoi(numbers->leftNumber->text);
            const int right = std::stoi(numbers->rightNumber->text);
            EXPECT_TRUE(numbers->sign->IsActiveInTree());
            return numbers->sign == numbers->minusSign ? left - right : left + right;
        }
        int shown = 0;
        for (const Sprite* picture : Game().gameContainer->FindChild("board")->AllBelow<Sprite>()) {
            if (picture->object().name == "picture" && picture->object().IsActiveInTree()) ++shown;
        }
        return shown;
    }

    // Plays the game to its end screen by taps alone, with one wrong number in the first round; answers
    // what the first round's question was, as the statistics name it.
    std::string PlayThrough() {
        std::string firstQuestion;
        for (int round = 1; round <= Game().SESSION_COUNT; ++round) {
            AwaitRound(round);
            const int asked = Asked();
            EXPECT_EQ(Wheel().answer, asked) << "round " << round;
            if (round == 1) {
                firstQuestion = Game().currentOperation;
                const int top = static_cast<int>(Wheel().numbers.size()) - 1;
                TurnTo(asked < top ? asked + 1 : asked - 1);
                Wait(TreasureScroller::CHECK_DELAY + TreasureScroller::WRONG_DELAY + 0.2f);
                EXPECT_TRUE(Wheel().isActive) << "a wrong number leaves the wheel to try again";
                EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"));
                EXPECT_THAT(Game().WrongAnswers(), ElementsAre(firstQuestion));
            }
            TurnTo(asked);
            Await(
                "the wheel to take the answer", [&] { return !Wheel().isActive; }, 3);
        }
        Await("the chest to open", [&] { return Game().IsCelebrating(); });
        AwaitEndScreen();
        return firstQuestion;
    }

    void ExpectFiled(const std::string& wrongAnswer) {
        const auto play = LeaveWithOneFinishedPlay();
        ASSERT_TRUE(play);
        ASSERT_THAT(play->rounds, SizeIs(5));
        EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 1);
        for (int round = 1; round < 5; ++round) EXPECT_EQ(play->rounds[round].incorrectAnswersCount, 0);
        EXPECT_THAT(play->incorrectAnswerList, ElementsAre(wrongAnswer));
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct ChestTile : Chests, testing::WithParamInterface<std::tuple<const char*, Tongue>> {};

TEST_P(ChestTile, OpensByTouchAndFilesTheWrongAnswer) {
    const auto [tile, tongue] = GetParam();
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps(tile);
    const std::string asked = PlayThrough();
    EXPECT_FALSE(asked.empty());
    EXPECT_FALSE(log.Holds("No active game session round found"));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (keepsStatistics) ExpectFiled(asked);
}

INSTANTIATE_TEST_SUITE_P(Tiles, ChestTile,
                         testing::Combine(testing::Values("chests_counting", "chests_pictures",
                                                          "chests_addition", "chests_subtraction"),
                                          testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"},
                                                          Tongue{"Hindi", "mr"})),
                         [](const auto& info) {
                             return fmt::format("{}_{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param).edition,
                                                std::get<1>(info.param).code);
                         });

// A wheel is checked only once it has been still for a second; a wrong number counts 2 s after that.
// An inactive wheel takes no answer, and a drag is judged when the finger lifts.
TEST_F(Chests, AWheelIsJudgedAfterItHasRestedAndADragWhenItIsLetGo) {
    Open("chests_counting");
    AwaitRound(1);
    const int asked = Asked();
    const int wrong = asked == 1 ? 3 : 1;
    TurnTo(wrong - 1);
    Wait(0.9f);
    TurnTo(wrong);
    Wait(TreasureScroller::CHECK_DELAY + TreasureScroller::WRONG_DELAY - 0.1f);
    EXPECT_THAT(Game().WrongAnswers(), IsEmpty()) << "the first taps were never checked";
    Wait(0.2f);
    EXPECT_THAT(Game().WrongAnswers(), SizeIs(1));

    // The next wheel is not live yet: a press on it decides nothing.
    TreasureScroller& next = *Game().scrollers.at(1);
    driver->Tap(PixelOf(next.object()));
    Wait(4);
    EXPECT_FALSE(next.isActive);
    EXPECT_THAT(Game().WrongAnswers(), SizeIs(1));

    // A finger that holds the wheel after dragging it gets no verdict until it lifts.
    TurnTo(0);
    Wait(4);
    const Vec2 from = Target("numbers").Center();
    const float perNumber =
        (PixelOf(Wheel().numbers.at(1)->object()) - PixelOf(Wheel().numbers.at(0)->object())).y;
    driver->Down(from);
    for (int step = 1; step <= 20; ++step)
        driver->Move(from - Vec2{0, perNumber * static_cast<float>(asked) * static_cast<float>(step) / 20});
    Wait(4);
    EXPECT_EQ(Shown(), asked) << "the drag moves the wheel number by number";
    EXPECT_TRUE(Wheel().isActive);
    EXPECT_EQ(Game().sessionCounter, 1);
    driver->Up();
    Await(
        "the answer", [&] { return Game().sessionCounter == 2; }, 10);
    EXPECT_THAT(Game().WrongAnswers(), SizeIs(2)) << "nought was wrong as well";
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// The wheels take answers whether or not the mascot has finished speaking: one answered during its round's
// question is a round all the same, opened before it is closed.
TEST_F(Chests, AnAnswerDuringTheQuestionOpensTheRoundFirst) {
    AddChild();
    OpenByTaps("chests_pictures");
    for (int round = 1; round <= 5; ++round) {
        Await(fmt::format("round {}", round),
              [&] { return Game().sessionCounter == round && Game().CurrentScroller() && Wheel().isActive; });
        TurnTo(Asked());
        if (round == 1) EXPECT_FALSE(Game().canPlay) << "the question is still being asked";
        Await(
            "the answer", [&] { return !Wheel().isActive; }, 3);
    }
    AwaitEndScreen();
    EXPECT_FALSE(log.Holds("No active game session round found"));
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->rounds, SizeIs(5));
}

// A wheel flicked and let go glides on for a while, and settles on a whole number. Wherever it comes to
// rest, the number that the child sees in its box is the one judged: one that rests on the answer opens
// the round every time.
TEST_F(Chests, AFlickedWheelIsJudgedWhereItComesToRest) {
    Open("chests_subtraction");
    int glidedLong = 0;
    for (int round = 1; round <= 5; ++round) {
        AwaitRound(round);
        const int asked = Asked();
        // Flicks from nought, each a little stronger, until one comes to rest on the answer.
        for (int flick = 0;; ++flick) {
            ASSERT_LT(flick, 80) << "no flick ended on " << asked;
            TurnTo(0);
            const ScrollView& scroll = *Wheel().scrollRect;
            const Vec2 from = PixelOf(scroll.object());
            driver->Down(from);
            for (int frame = 1; frame <= 5; ++frame)
                driver->Move(from - Vec2{0, static_cast<float>((3 + flick) * frame)});
            driver->Up();
            float glide = 0;
            for (int still = 0; still < 10; glide += 1.0f / 60) {
                const float offset = scroll.Offset();
                Wait(1.0f / 60);
                still = scroll.Offset() == offset ? still + 1 : 0;
            }
            const float perNumber = scroll.MaxOffset() / static_cast<float>(Wheel().numbers.size() - 1);
            const float between = std::remainder(scroll.Offset(), perNumber);
            EXPECT_NEAR(between, 0, 0.05f) << "at rest the box holds one whole number, not half of two";
            if (SeenInBox() < asked) continue;
            ASSERT_EQ(SeenInBox(), asked) << "the flicks grow by less than a number";
            if (glide > TreasureScroller::CHECK_DELAY) ++glidedLong;
            break;
        }
        Await(
            fmt::format("round {} to take the {} at rest", round, asked), [&] { return !Wheel().isActive; },
            TreasureScroller::CHECK_DELAY + 0.2f);
    }
    EXPECT_GT(glidedLong, 0) << "no flick glided for longer than the wait before a check";
}

// Each show ends the game, on its own timeline.
struct ChestShow : Chests, testing::WithParamInterface<int> {
    // Wins every round, then keeps only the show `kind` for the chest.
    TreasureCelebration& OpenWith(int kind) {
        Open("chests_addition");
        for (int round = 1; round <= 5; ++round) {
            AwaitRound(round);
            TurnTo(Asked());
            Await(
                "the answer", [&] { return !Wheel().isActive; }, 3);
        }
        Game().celebrations = {Game().celebrations.at(kind)};
        Await("the show", [&] { return Game().IsCelebrating(); });
        return *Game().ChosenCelebration();
    }
};

TEST_F(ChestShow, TheBalloonBurstsAfterEightSecondsIntoConfetti) {
    TreasureCelebration& balloon = OpenWith(0);
    Wait(TreasureBalloon::EXPLOSION_DELAY - 0.1f);
    EXPECT_FALSE(balloon.HasExploded());
    Wait(0.2f);
    EXPECT_TRUE(balloon.HasExploded());
    Await(
        "the confetti", [&] { return balloon.psHolder->IsActiveInTree(); }, 1);
    EXPECT_TRUE(HasHeard("ui/pop"));
    Wait(TreasureCelebration::CONFETTI_TIME - 0.5f);
    EXPECT_FALSE(balloon.HasFinished());
    AwaitEndScreen();
}

TEST_F(ChestShow, ATapSetsTheLitBombOffEarly) {
    auto& bomb = dynamic_cast<TreasureBomb&>(OpenWith(1));
    Await(
        "the fuse", [&] { return bomb.IsFuseLit(); }, 2);
    EXPECT_TRUE(HasHeard("chests/fuse"));
    Wait(1);
    Tap(bomb.bombCollider->object());
    EXPECT_TRUE(bomb.HasExploded());
    Await(
        "the boom", [&] { return HasHeard("chests/boom"); }, 1);
    Wait(TreasureBomb::EXPLOSION_DELAY);
    EXPECT_TRUE(bomb.psHolder->IsActiveInTree());
    AwaitEndScreen();
}

TEST_F(ChestShow, TheRocketFillsTheSkyWithFireworksForEightSeconds) {
    auto& rocket = dynamic_cast<TreasureRocket&>(OpenWith(2));
    Wait(TreasureRocket::EXPLOSION_DELAY + 0.1f);
    EXPECT_TRUE(rocket.HasExploded());
    Await(
        "the first burst", [&] { return rocket.BurstCount() == 1; }, 3);
    EXPECT_TRUE(HasHeard("chests/fireworks"));
    Wait(TreasureRocket::FIREWORKS_TIME + 1);
    EXPECT_EQ(rocket.BurstCount(), 6) << "one at the start and one every 1.5 s until the show ends";
    EXPECT_TRUE(rocket.HasFinished());
    AwaitEndScreen();
}

// A show whose animations never call back still finishes, so the game still ends.
TEST_F(Chests, AShowWithoutItsAnimationEventsStillFinishes) {
    Open("chests_counting");
    AwaitRound(1);
    Object& stage = *Game().gameContainer;
    struct Case {
        TreasureCelebration* show;
        float finishesAfter;
    };
    TreasureBalloon& balloon = stage.AddChild("bare balloon").Add<TreasureBalloon>();
    TreasureBomb& bomb = stage.AddChild("bare bomb").Add<TreasureBomb>();
    TreasureRocket& rocket = stage.AddChild("bare rocket").Add<TreasureRocket>();
    const std::vector<Case> cases{
        {&balloon, TreasureBalloon::EXPLOSION_DELAY + TreasureCelebration::ANIMATION_GRACE +
                       TreasureCelebration::CONFETTI_TIME},
        {&bomb, TreasureBomb::LIGHTING_GRACE + TreasureBomb::EXPLOSION_DELAY +
                    TreasureCelebration::ANIMATION_GRACE + TreasureCelebration::CONFETTI_TIME},
        {&rocket, TreasureRocket::EXPLOSION_DELAY + TreasureCelebration::ANIMATION_GRACE +
                      TreasureRocket::FIREWORKS_TIME},
    };
    int finished = 0;
    for (const Case& c : cases) c.show->finishedEvent.Add([&finished] { ++finished; });
    Wait(cases[0].finishesAfter - 0.2f);
    EXPECT_EQ(finished, 0);
    Wait(0.4f);
    EXPECT_EQ(finished, 1);
    Wait(cases[1].finishesAfter - cases[0].finishesAfter);
    EXPECT_EQ(finished, 2);
    Wait(cases[2].finishesAfter - cases[1].finishesAfter);
    EXPECT_EQ(finished, 3);
    Wait(10);
    EXPECT_EQ(finished, 3) << "each show finishes once";
}

// Every level of every game asks enough questions for its wheels, each with its answer on them.
TEST(ChestQuestionLists, FitTheirWheelsAndSlots) {
    for (const ChestGame game :
         {ChestGame::Counting, ChestGame::PictureAddition, ChestGame::Addition, ChestGame::Subtraction}) {
        for (int level = 0; level <= 3; ++level) {
            const ChestQuestions questions = QuestionsFor(game, level);
            SCOPED_TRACE(fmt::format("game {} level {}", static_cast<int>(game), level));
            EXPECT_GE(questions.objects.size(), 5u);
            for (const auto& question : questions.objects) {
                const int answer = game == ChestGame::Counting      ? question.count
                                   : game == ChestGame::Subtraction ? question.count - question.count2
                                                                    : question.count + question.count2;
                EXPECT_GT(answer, 0);
                EXPECT_LE(answer, questions.wheelTop);
                if (game == ChestGame::Counting) EXPECT_LE(question.count, 9);
                if (game == ChestGame::PictureAddition) {
                    EXPECT_LE(std::max(question.count, question.count2), 6);
                    EXPECT_GE(std::min(question.count, question.count2), 1);
                }
                const bool hasPictures = game == ChestGame::Counting || game == ChestGame::PictureAddition;
                EXPECT_EQ(static_cast<bool>(question.sprite), hasPictures);
                EXPECT_EQ(question.clipName.empty(), !hasPictures);
            }
        }
    }
}

}  // namespace
