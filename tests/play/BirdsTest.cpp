/*
 * Plays the bird games from their menu tiles to the end screen by touch, reading the running
 * manager to decide which bird to tap and to check the outcome. The parameterised test runs the
 * find and song levels in several languages: it waits for a round, taps, listens, and at the end
 * compares the filed statistics where the edition keeps them. The other test taps each bird of the
 * meeting game in turn and follows its flight and song. Both wait for input to open before a tap
 * and finish with an empty problem log.
 */
#include "games/world/birds/BirdManager.h"
#include "support/PlayTest.h"

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int ROUNDS = 5;

struct Birds : PlayTest {
    BirdManager& Game() const { return Running<BirdManager>(); }

    void AwaitInput() {
        Await("the birds to listen", [&] { return Game().CanPlay(); });
    }

    // With no correct sprite this gives the sprite count, one past the last index.
    int Right() const {
        const auto& sprites = Game().Sprites();
        return static_cast<int>(std::ranges::find_if(sprites, &ClickableSpriteData::isCorrect) - sprites.begin());
    }
    // The neighbour after the right bird, wrapping at the end: with six birds, 5 gives 0. It is a
    // wrong bird only while exactly one is correct, and the list must not be empty.
    int Wrong() const { return (Right() + 1) % static_cast<int>(Game().Sprites().size()); }

    void TapBird(int i) { Tap(fmt::format("bird {}", i)); }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct BirdTile : Birds, testing::WithParamInterface<std::tuple<int, Tongue>> {};

// Every round one bird of the asked kind sits among others; the wrong one jumps and names the asked bird.
TEST_P(BirdTile, IsPlayedByTouchWithAMistakeOnTheWay) {
    const auto [level, tongue] = GetParam();
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps(level == 1 ? "birds_find" : "birds_song");
    for (int round = 1; round <= ROUNDS; ++round) {
        // The counter comes first, so that open input is read for this round and not for the one
        // just won.
        Await("the round", [&] { return Game().sessionCounter == round; });
        AwaitInput();
        const auto& sprites = Game().Sprites();
        ASSERT_THAT(sprites, SizeIs(6));
        EXPECT_EQ(std::ranges::count_if(sprites, &ClickableSpriteData::isCorrect), 1);
        const Picture asked = Game().AskedSet().birdSprites.front();
        for (const ClickableSpriteData& other : sprites) {
            if (!other.isCorrect) EXPECT_NE(other.sprite, asked) << "only one bird of the asked kind";
        }
        if (round == 1) {
            TapBird(Wrong());
            EXPECT_FALSE(Game().CanPlay()) << "a wrong tap locks the birds for a while";
            // The margin carries the wait past the lock, so the right tap below is taken.
            Wait(BirdManager::ANSWER_COOLDOWN + 0.1f);
        }
        driver->TakeHeard();
        TapBird(Right());
        Wait(level == 1 ? 1.5f : 0.5f);
        // The first six characters of the name give way to "birds.", which is just as long.
        EXPECT_TRUE(HasHeard(level == 1 ? "birds." + Game().AskedSet().birdName.Name().substr(6) : "birds.praise"));
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(ROUNDS));
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 1);
    EXPECT_THAT(play->incorrectAnswerList, SizeIs(1)) << "the asked bird's name";
}

INSTANTIATE_TEST_SUITE_P(Tiles, BirdTile,
                         testing::Combine(testing::Values(1, 2),
                                          testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"},
                                                          Tongue{"Hindi", "ta"})),
                         [](const auto& info) {
                             // Test names must be unique, so a second language of the same edition
                             // would need its code here too, as in "level1_English".
                             return fmt::format("level{}_{}", std::get<0>(info.param), std::get<1>(info.param).edition);
                         });

// The four birds fly off one by one, each after its song, and the game ends when the last song is over.
TEST_F(Birds, EachOfFourBirdsSingsAndFliesAway) {
    StartWithChild("Estonian", "et");
    OpenByTaps("birds_meet");
    for (int bird = 0; bird < 4; ++bird) {
        AwaitInput();
        driver->TakeHeard();
        // A copy, so the later comparison still has the perch after the bird has moved.
        const Vec2 sat = Game().spriteHolders[bird].container->position;
        TapBird(bird);
        // The count drops with the tap itself, before the flight: 3 after the first bird, 0 after
        // the last.
        EXPECT_EQ(Game().BirdsLeft(), 3 - bird);
        Await("the flight", [&] { return Game().IsFlying(); });
        EXPECT_TRUE(HasHeard("birds/song-" + Game().AskedSet().birdSprites.front().Name().substr(6)));
        Wait(0.5f);
        EXPECT_NE(Game().spriteHolders[bird].container->position, sat) << "the bird is on its way";
        Await("the song's end", [&] { return !Game().spriteHolders[bird].container->IsActive(); });
        if (bird < 3) EXPECT_FALSE(Game().isGameEnded) << "the game waits for the last bird";
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
