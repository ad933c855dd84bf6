#include "games/logic/shapes/ShapesManager.h"
#include "support/PlayTest.h"

using testing::Contains;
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

    // The shape of the question last heard.
    std::string Asked() const {
        const auto& heard = driver->HeardSoFar();
        for (auto h = heard.rbegin(); h != heard.rend(); ++h) {
            const std::string shape = h->clip.substr(std::min(h->clip.size(), std::size("shapes") + 0));
            if (h->clip.starts_with("shapes.") && std::ranges::find(SHAPES, shape) != SHAPES.end()) {
                EXPECT_FALSE(h->text.empty()) << h->clip;
                return shape;
            }
        }
        throw std::runtime_error("no shape was asked");
    }

    // The cards that can be pressed, each named by the shape it shows.
    std::vector<Seen> Cards() const {
        const Sight sight = Sight::Take();
        std::vector<Seen> cards;
        for (const Seen& target : sight.targets) {
            if (std::ranges::find(SHAPES, target.name) == SHAPES.end()) continue;
            const auto picture = std::ranges::find_if(sight.pictures, [&](const Seen& seen) {
                return seen.name == "shapes/" + target.name && target.rect.Contains(seen.rect);
            });
            EXPECT_NE(picture, sight.pictures.end()) << target.name << " shows its shape";
            cards.push_back(target);
        }
        return cards;
    }

    struct Round {
        std::string asked;
        int misses = 0;
    };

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

    const auto sessions = FiledSessions();
    ASSERT_THAT(sessions, SizeIs(1));
    EXPECT_EQ(sessions[0]->status, GameSessionStatus::Finished);
    ASSERT_THAT(sessions[0]->rounds, SizeIs(ROUNDS));
    std::vector<std::string> missed;
    for (int i = 0; i < ROUNDS; ++i) {
        EXPECT_EQ(sessions[0]->rounds[i].incorrectAnswersCount, played[i].misses) << "round " << i + 1;
        if (played[i].misses > 0) missed.push_back(played[i].asked);
    }
    std::ranges::sort(missed);
    missed.erase(std::ranges::unique(missed).begin(), missed.end());
    ASSERT_THAT(sessions[0]->incorrectAnswerList, SizeIs(missed.size()));
    for (const std::string& shape : missed) EXPECT_THAT(sessions[0]->incorrectAnswerList, Contains(shape));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShapesTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Sweden", "sv"}, Tongue{"Hindi", "ta"}),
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
        const auto& heard = driver->HeardSoFar();
        const auto right = std::ranges::find(heard, "ui/correct", &Heard::clip);
        const auto next = std::ranges::find_if(heard, [](const Heard& h) { return h.clip.starts_with("shapes."); });
        const auto cheer = std::ranges::find_if(
            heard, [](const Heard& h) { return !h.clip.starts_with("shapes.") && !h.text.empty(); });
        ASSERT_NE(right, heard.end());
        ASSERT_NE(next, heard.end());
        EXPECT_EQ(cheer != heard.end(), cheers);
        if (cheer != heard.end()) {
            EXPECT_NEAR(cheer->at - right->at, 1.5, 0.1);
            EXPECT_GE(next->at, cheer->at + Speech(cheer->clip).Length()) << cheer->clip;
        }
        gaps.push_back(next->at - right->at);
        EXPECT_GT(gaps.back(), 2.5) << "the question comes after the new cards";
        EXPECT_EQ(Game().AskedShapeName(), next->clip.substr(std::size("shapes")));
        Shell().ReturnToMenu();
        Wait(2);
    }
    EXPECT_GE(gaps[0], gaps[1]);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
