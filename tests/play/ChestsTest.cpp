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

    // Taps the live wheel's arrows until it shows `number`.
    void TurnTo(int number) {
        const int round = Game().sessionCounter;
        for (int taps = 0; Shown() != number; ++taps) {
            ASSERT_LT(taps, 30) << "the wheel never came to " << number;
            Tap(fmt::format("wheel {} {}", round, Shown() < number ? "down" : "up"));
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
            Await("the wheel to take the answer", [&] { return !Wheel().isActive; }, 3);
        }
        Await("the chest to open", [&] { return Game().IsCelebrating(); });
        AwaitEndScreen();
        return firstQuestion;
    }

    void ExpectFiled(const std::string& wrongAnswer) {
        LeaveGame();
        const auto sessions = FiledSessions();
        ASSERT_THAT(sessions, SizeIs(1));
        EXPECT_EQ(sessions[0]->status, GameSessionStatus::Finished);
        ASSERT_THAT(sessions[0]->rounds, SizeIs(5));
        EXPECT_EQ(sessions[0]->rounds[0].incorrectAnswersCount, 1);
        for (int round = 1; round < 5; ++round) EXPECT_EQ(sessions[0]->rounds[round].incorrectAnswersCount, 0);
        EXPECT_THAT(sessions[0]->incorrectAnswerList, ElementsAre(wrongAnswer));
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
                         testing::Combine(testing::Values("chests_counting", "chests_pictures", "chests_addition",
                                                          "chests_subtraction"),
                                          testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"},
                                                          Tongue{"Hindi", "mr"})),
                         [](const auto& info) {
                             return fmt::format("{}_{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param).edition,
                                                std::get<1>(info.param).code);
                         });

}  // namespace
