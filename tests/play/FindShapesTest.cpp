/*
 * Plays the shape game through its screen and sound, then compares the outcome with the manager's
 * state and the filed session. PlayThrough reads the spoken question, sorts the visible cards by
 * shape, taps them, and returns a record of each round. The tile test hands that record to
 * PictureCards::ExpectFiled, so the expected statistics come from the questions that were really
 * asked. Rounds must run in order, because the deliberate slips belong to the second and fourth
 * and each asked shape is compared with the one before. A separate test checks the picture sets
 * without playing.
 */
#include "games/logic/findshapes/FindShapeManager.h"
#include "support/PictureCards.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Written here and not read from the game, so a change to the game's round count must be repeated
// here.
constexpr int ROUNDS = 6;
// The everyday things among the pictures, and their shapes.
const std::map<std::string, std::string> THINGS{{"clock", "circle"},   {"button", "circle"},
                                                {"window", "square"},  {"sign", "triangle"},
                                                {"pizza", "triangle"}, {"door", "rectangle"}};

// Plays by what is seen and heard: the shape Kuvo asked for, and the shape in each card's picture.
struct FindShapes : PlayTest {
    FindShapeManager& Game() const { return Running<FindShapeManager>(); }

    // The counter tells which round has come, canPlay that its cards take taps; a solved round
    // leaves canPlay false until the next one opens.
    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    // Searches the whole heard history, so it is right only once this round's question has been
    // spoken.
    std::string Asked() const { return PictureCards::LastAsked(driver->HeardSoFar(), "findshapes."); }

    struct Card {
        Seen target;
        std::string shape;
    };

    // The cards that can be pressed, with the shape of the picture each shows.
    std::vector<Card> Cards() const {
        std::vector<Card> cards;
        for (const auto& [target, name] : PictureCards::Cards(
                 "findshapes", [](const Seen& target) { return target.name.starts_with("picture "); })) {
            // An everyday thing is looked up, so "clock" gives "circle"; a drawing's name is cut
            // at its first dash, so "circle-2" gives "circle". A name without a dash is kept
            // whole.
            cards.push_back(
                {target, THINGS.contains(name) ? THINGS.at(name) : name.substr(0, name.find('-'))});
        }
        return cards;
    }

    // Taps the place noted when the cards were read, so a list from Cards must not be used after
    // the next round has dealt.
    void TapCard(const Card& card) {
        driver->Tap(card.target.Center());
        Wait(0.2f);
    }

    using Round = PictureCards::PlayedRound;

    // Plays every round. In the second a wrong card is tapped twice; in the fourth a right one twice
    // before the rest.
    std::vector<Round> PlayThrough() {
        std::vector<Round> played;
        int previousSet = -1;
        for (int round = 1; round <= ROUNDS; ++round) {
            AwaitRound(round);
            Wait(0.3f);
            const std::vector<Card> cards = Cards();
            EXPECT_THAT(cards, SizeIs(FindShapeManager::TOTAL_ELEMENT_COUNT));
            Round now{Asked(), 0, 0};
            for (const Card& card : cards) now.right += card.shape == now.asked;
            EXPECT_GE(now.right, 2);
            EXPECT_LE(now.right, 3);
            EXPECT_NE(Game().AskedSet().shapeCategoryName, "");
            // The distance from the start of shapeSets is the set's index. This holds only while
            // AskedSet returns a reference into that vector and not a copy.
            const int set = static_cast<int>(&Game().AskedSet() - Game().shapeSets.data());
            EXPECT_NE(set, previousSet) << "round " << round << " asks for the shape of the round before";
            previousSet = set;

            std::vector<Card> right, wrong;
            // The conditional yields one of the two vectors itself, so each card is added to the
            // real list.
            for (const Card& card : cards) (card.shape == now.asked ? right : wrong).push_back(card);
            if (round == 2) {
                for (int tap = 0; tap < 2; ++tap, ++now.misses) TapCard(wrong.front());
                EXPECT_TRUE(Game().canPlay) << "a wrong picture stays, and can be tapped again";
            }
            // With the loop below, the first right card gets three taps in this round. At least
            // two cards are right, so repeats of one must not finish it.
            if (round == 4) {
                TapCard(right.front());
                TapCard(right.front());
                EXPECT_TRUE(Game().canPlay) << "a picture tapped again does not end the round by itself";
            }
            for (const Card& card : right) {
                EXPECT_TRUE(Game().canPlay) << "the round waits for every right picture";
                TapCard(card);
            }
            EXPECT_FALSE(Game().canPlay);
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

struct FindShapesTile : FindShapes, testing::WithParamInterface<Tongue> {};

TEST_P(FindShapesTile, IsPlayedByTouchAndFilesTheAskedShapeOfEachMiss) {
    // The Hindi edition keeps no statistics; there the game plays from its pack.
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("find_shapes");
    const std::vector<Round> played = PlayThrough();
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    PictureCards::ExpectFiled(FiledSessions(), played);
    // Index 1 is the second round, whose two misses give a single entry.
    EXPECT_EQ(FiledSessions()[0]->incorrectAnswerList, std::vector<std::string>{played[1].asked})
        << "two taps on one wrong picture file the asked shape";
}

// The edition alone names each case, so a second language of the same edition would need a longer
// name.
INSTANTIATE_TEST_SUITE_P(Languages, FindShapesTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Ukraine", "uk"},
                                         Tongue{"Hindi", "gu"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// Every shape has its six drawings and its everyday things, and every other shape is there to be mixed in.
TEST_F(FindShapes, HasFourShapesOfSixPicturesAndEverydayThings) {
    FindShapeManager& game = Open<FindShapeManager>("find_shapes");
    ASSERT_THAT(game.shapeSets, SizeIs(4));
    std::size_t things = 0;
    for (const auto& set : game.shapeSets) {
        EXPECT_GE(set.shapeSprites.size(), 6u) << set.shapeCategoryName;
        EXPECT_TRUE(set.questionAudio) << set.shapeCategoryName;
        for (const Picture& picture : set.shapeSprites) {
            EXPECT_TRUE(Picture::Exists(picture.Name())) << picture.Name();
            // std::size of the literal counts its closing null: 11 for ten letters, which also
            // skips the separator after the folder name. "findshapes/clock" thus becomes "clock".
            things += THINGS.contains(picture.Name().substr(std::size("findshapes")));
        }
    }
    EXPECT_EQ(things, THINGS.size());
}

}  // namespace
