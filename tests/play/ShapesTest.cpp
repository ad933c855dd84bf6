#include "games/logic/shapes/ShapesManager.h"
#include "support/PictureCards.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int ROUNDS = 6;
const std::vector<std::string> SHAPES{"circle", "square", "triangle", "rectangle", "star", "heart", "oval"};

// Plays by what is seen and heard: the shape Kuvo named, and the shape on each card.
struct Shapes : PlayTest {
    ShapesManager& Game() const { return Running<ShapesManager>(); }

    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    std::string Asked() const { return PictureCards::LastAsked(driver->HeardSoFar(), "shapes."); }

    // The cards that can be pressed, each named by the shape it shows.
    std::vector<Seen> Cards() const {
        std::vector<Seen> cards;
        for (const auto& [target, picture] : PictureCards::Cards("shapes", [](const Seen& target) {
                 return std::ranges::find(SHAPES, target.name) != SHAPES.end();
             })) {
            EXPECT_EQ(picture, target.name) << "a card is named by the shape it shows";
            cards.push_back(target);
        }
        return cards;
    }

    using Round = PictureCards::PlayedRound;

    // Plays every round; in the second one wrong card is tapped, in the fifth two.
    std::vector<Round> PlayThrough() {
        std::vector<Round> played;
        std::string previous;
        for (int round = 1; round <= ROUNDS; ++round) {
            AwaitRound(round);
            Wait(0.3f);
            const std::vector<Seen> cards = Cards();
            EXPECT_THAT(cards, SizeIs(4)) << "four different shapes, round " << round;
            Round now{Asked()};
            EXPECT_NE(now.asked, previous) << "round " << round << " asks for the shape of the round before";
            previous = now.asked;
            const int wrongTaps = round == 2 ? 1 : round == 5 ? 2 : 0;
            for (const Seen& card : cards) {
                if (card.name == now.asked || now.misses == wrongTaps) continue;
                driver->Tap(card.Center());
                ++now.misses;
                Wait(0.4f);
                EXPECT_FALSE(Game().canPlay) << "a wrong tap pauses the game";
                Wait(0.5f);
                EXPECT_TRUE(Game().canPlay) << "and then lets the child try again";
            }
            Tap(now.asked);
            Wait(0.1f);
            EXPECT_FALSE(Game().canPlay) << "the right shape ends the round";
            EXPECT_FALSE(CanPress(now.asked)) << "the found shape takes no more taps";
            played.push_back(now);
            AwaitProgress(round, ROUNDS);
        }
        EXPECT_TRUE((HasHeard("ui/wrong") || HasHeard("nope")) && HasHeard("ui/correct"));
        return played;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct ShapesTile : Shapes, testing::WithParamInterface<Tongue> {};

TEST_P(ShapesTile, IsPlayedByTouchAndFilesTheAskedShapeOfEachMiss) {
    // The Hindi edition keeps no statistics; there the game plays from its pack.
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("shapes");
    const std::vector<Round> played = PlayThrough();
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    PictureCards::ExpectFiled(FiledSessions(), played);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShapesTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Sweden", "sv"},
                                         Tongue{"Hindi", "ta"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// Kuvo cheers after the third round, and the next question waits for the cheer to end; with no cheers
// the round is as long as any other. The next question always comes after the new cards.
TEST_F(Shapes, ACheerIsHeardWholeAndNoCheerKeepsThePace) {
    std::vector<double> gaps;
    for (const bool cheers : {true, false}) {
        Open<ShapesManager>("shapes");
        AwaitRound(1);
        if (!cheers) Game().cheeringClips.clear();
        for (int round = 1; round <= 3; ++round) {
            AwaitRound(round);
            const std::string asked = Asked();
            if (round == 3) driver->TakeHeard();
            Tap(asked);
        }
        AwaitRound(4);
        const PictureCards::RoundGap gap = PictureCards::GapAfterWin(driver->HeardSoFar(), "shapes.");
        PictureCards::ExpectCheerHeardWhole(gap, cheers, 2.5);
        gaps.push_back(gap.next.at - gap.right.at);
        EXPECT_EQ(Game().AskedShapeName(), gap.next.clip.substr(std::size("shapes")));
        Shell().ReturnToMenu();
        Wait(2);
    }
    EXPECT_GE(gaps[0], gaps[1]);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
