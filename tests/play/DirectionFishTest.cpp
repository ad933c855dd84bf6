#include "framework/mascot/Mascot.h"
#include "games/world/fish/DirectionGameManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Kuvo::Game::Fish::Direction;
using Kuvo::Game::Fish::DirectionGameManager;
using Kuvo::Game::Fish::DirectionMover;

// A fish is tapped where it is seen: in the middle of the screen, clear of the corners, and not behind
// a fish that swims in front of it.
constexpr Rect REACHABLE{{-140, -62}, {140, 62}};

struct DirectionFish : PlayTest {
    DirectionGameManager& Game() const { return Running<DirectionGameManager>(); }

    std::vector<Ref<DirectionMover>> Swimming(bool asked) const {
        std::vector<Ref<DirectionMover>> found;
        for (const Ref<DirectionMover>& fish : Game().currentEntities) {
            if (fish && (fish->direction == Game().CurrentDirection) == asked &&
                REACHABLE.Contains(fish->object().WorldPosition()))
                found.push_back(fish);
        }
        return found;
    }

    bool IsCovered(const DirectionMover& fish) const {
        const Vec2 middle = fish.object().WorldBounds().Center();
        for (const Ref<DirectionMover>& other : Game().allEntitiesInSession) {
            if (other && other.Get() != &fish && other->object().z < fish.object().z &&
                other->object().WorldBounds().Contains(middle))
                return true;
        }
        return false;
    }

    // Taps the fish that swim the asked way until the round is won; answers the asked direction.
    Direction PlayRound(int round, bool withMistake) {
        Await("the question", [&] { return Game().sessionCounter == round && Game().canPlay; });
        const Direction asked = Game().CurrentDirection;
        EXPECT_THAT(Game().currentEntities, SizeIs(12));
        if (withMistake) {
            Ref<DirectionMover> wrong;
            Await("a fish swimming the other way", [&] {
                for (const Ref<DirectionMover>& fish : Swimming(false))
                    if (!IsCovered(*fish)) wrong = fish;
                return bool(wrong);
            });
            Tap(wrong->object());
            Wait(0.1f);
            EXPECT_TRUE(wrong->IsShaking());
            EXPECT_FALSE(Game().canPlay) << "a wrong fish closes input for a moment";
            EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"));
            Await(
                "input again", [&] { return Game().canPlay; }, 2);
        }
        while (Game().sessionCounter == round && !Game().isGameEnded && Game().canPlay) {
            const std::vector<Ref<DirectionMover>> right = Swimming(true);
            if (right.empty()) {
                Wait(0.2f);
                continue;
            }
            const int before = Game().clickedCorrectDirectionFishCount;
            Tap(right.front()->object());
            Wait(0.05f);
            EXPECT_GE(Game().clickedCorrectDirectionFishCount, before) << "a right fish is never a mistake";
        }
        EXPECT_GE(Game().clickedCorrectDirectionFishCount, DirectionGameManager::RIGHT_TAPS_NEEDED);
        EXPECT_EQ(Game().CurrentCorrectDirectionFishCount(), 0) << "no fish is left swimming the asked way";
        EXPECT_TRUE(HasHeard("fish/pop"));
        return asked;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct DirectionFishTile : DirectionFish, testing::WithParamInterface<Tongue> {};

TEST_P(DirectionFishTile, AsksEachWayOnceAndFilesTheWayMissed) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("direction_fish");
    EXPECT_EQ(Game().SESSION_COUNT, 2);
    const Direction first = PlayRound(1, true);
    const Direction second = PlayRound(2, false);
    EXPECT_NE(first, second);
    EXPECT_TRUE(HasHeard("fish.find.left"));
    EXPECT_TRUE(HasHeard("fish.find.right"));
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(first == Direction::Left ? "left" : "right"));
    ASSERT_THAT(play->rounds, SizeIs(2));
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 1);
    EXPECT_EQ(play->rounds[1].incorrectAnswersCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, DirectionFishTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"},
                                         Tongue{"Hindi", "mr"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// However a fish is pushed out of the tank, by a shake or at its start, it turns back toward the middle,
// so every round can be finished.
TEST_F(DirectionFish, AFishOutsideTheTankTurnsTowardItsMiddle) {
    Open("direction_fish");
    Await("the question", [&] { return Game().canPlay; });
    for (const float side : {-1.0f, 1.0f}) {
        DirectionMover& fish = *Game().currentEntities.front();
        fish.object().SetWorldPosition({side * 260, 0});
        Wait(0.1f);
        EXPECT_EQ(fish.direction, side < 0 ? Direction::Right : Direction::Left);
        Wait(2);
        EXPECT_EQ(fish.direction, side < 0 ? Direction::Right : Direction::Left) << "it keeps swimming back";
        EXPECT_LT(std::abs(fish.object().WorldPosition().x), 260);
    }
    // Those that swim the asked way swim in front.
    for (const auto& fish : Game().currentEntities)
        EXPECT_EQ(fish->object().z < 0, fish->direction == Game().CurrentDirection);
}

// How much of one rectangle the other covers.
float Covered(const Rect& seen, const Rect& over) {
    const Rect both = seen.Intersection(over);
    if (both.IsEmpty()) return 0;
    return both.Size().x * both.Size().y / (seen.Size().x * seen.Size().y);
}

// The fish spread out over the tank and stay clear of Kuvo, so that most of every fish is in sight to
// be tapped; a tap anywhere on one's picture hits it.
TEST_F(DirectionFish, EveryFishStaysInSightAndIsHitWhereverItIsDrawn) {
    Open("direction_fish");
    Await("the question", [&] { return Game().canPlay; });
    const Object& kuvo = Game().kuvo->object().FindBelow<Mascot>()->object();
    float mostBehindKuvo = 0;
    int seen = 0, hidden = 0;
    for (int sample = 0; sample < 80; ++sample) {
        Wait(0.25f);
        for (const Ref<DirectionMover>& fish : Game().currentEntities) {
            const Rect drawn = fish->object().WorldBounds();
            if (kuvo.alpha > 0) mostBehindKuvo = std::max(mostBehindKuvo, Covered(drawn, kuvo.WorldBounds()));
            float covered = 0;
            for (const Ref<DirectionMover>& other : Game().currentEntities) {
                if (other != fish) covered = std::max(covered, Covered(drawn, other->object().WorldBounds()));
            }
            ++seen;
            hidden += covered > 0.5f;  // Less than half of it in sight to tap.
        }
    }
    EXPECT_LT(mostBehindKuvo, 0.1f) << "a fish swims behind Kuvo";
    EXPECT_LT(hidden, seen / 20) << "fish swim over each other";

    // Near the corner of its picture, of one well clear of the others.
    Ref<DirectionMover> fish;
    Await("a fish on its own", [&] {
        for (const Ref<DirectionMover>& right : Swimming(true)) {
            const Rect around = right->object().WorldBounds().Grown(12);
            if (std::ranges::none_of(Game().currentEntities, [&](const Ref<DirectionMover>& other) {
                    return other != right && Covered(around, other->object().WorldBounds()) > 0;
                }))
                fish = right;
        }
        return bool(fish);
    });
    const Rect drawn = fish->spriteRenderer->object().WorldBounds();
    driver->Tap(fish->object().GetScene().camera.ToScreen() * Lerp(drawn.min, drawn.max, 0.05f));
    EXPECT_TRUE(fish->IsClicked());
}

}  // namespace
