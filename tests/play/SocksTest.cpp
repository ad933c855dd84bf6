/*
 * Plays the sock matching game by taps and compares what is shown and heard with the running
 * game's fields. AwaitSocks comes before the taps of a round, and correctSockIdx then tells which
 * hanging sock is the pair of the visible one. The first test plays a whole game, with wrong taps
 * in round one; the second starts the program anew for several pairs of edition and remote flag
 * and checks theme, snow, music and sock pictures. TakeHeard empties the log between steps, so
 * that HasHeard speaks for what came after it.
 */
#include "games/logic/socks/SockMatchingManager.h"
#include "localcloud/LocalCloud.h"
#include "support/PlayTest.h"

using Kuvo::Game::SockMatchingManager;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Socks : PlayTest {
    SockMatchingManager& Game() const { return Running<SockMatchingManager>(); }

    void ThemeFlag(bool on) {
        // fmt reads a doubled brace as a single one, so true writes
        // {"is_sock_matching_christmas":true}.
        data.Write(LocalCloud::REMOTE_FLAGS_FILE,
                   fmt::format(R"({{"is_sock_matching_christmas":{}}})", on ? "true" : "false"));
    }

    // Waits until the socks of the round can be tapped.
    void AwaitSocks(int round) {
        Await("the socks", [&] { return Game().sessionCounter == round && Game().canPlay; });
        for (int i = 0; i < SockMatchingManager::HANGING_SOCKS; ++i) Target(fmt::format("sock {}", i));
    }

    std::string SockName(int i) const { return Game().hangingSockHolders.at(i)->picture.Name(); }
    // Counting on from the right sock and wrapping round gives two different wrong ones as long as
    // at least three socks hang: with three and the right one at 2, Wrong is 0 and OtherWrong is
    // 1.
    int Wrong() const { return (Game().correctSockIdx + 1) % SockMatchingManager::HANGING_SOCKS; }
    int OtherWrong() const { return (Game().correctSockIdx + 2) % SockMatchingManager::HANGING_SOCKS; }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct SocksTile : Socks, testing::WithParamInterface<Tongue> {};

TEST_P(SocksTile, PairsEverySockByTouchWithNewSocksEachRoundAndCountsNoMistakes) {
    const Tongue tongue = GetParam();
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps("socks");
    auto& game = Game();
    const int rounds = game.SESSION_COUNT;
    // Kept over the whole game, so a sock that returns in a later round fails just like one hung
    // twice in the same round.
    std::set<std::string> shown;
    for (int round = 1; round <= rounds; ++round) {
        AwaitSocks(round);
        for (int i = 0; i < SockMatchingManager::HANGING_SOCKS; ++i)
            EXPECT_TRUE(shown.insert(SockName(i)).second) << SockName(i) << " is shown twice";
        const std::string wanted = SockName(game.correctSockIdx);
        EXPECT_EQ(game.matchingVisibleSockAnimation->object().Get<Sprite>().picture.Name(), wanted);
        EXPECT_TRUE(ShowsPicture(wanted));
        EXPECT_TRUE(ShowsPicture("socks/gap"));
        driver->TakeHeard();

        if (round == 1) {
            // A wrong sock shakes, and taps wait while its sound plays.
            Tap(fmt::format("sock {}", Wrong()));
            EXPECT_TRUE(HasHeard(game.incorrectSound.Name()));
            EXPECT_FALSE(game.canPlay);
            // With the log emptied, a second wrong sound could come just from the taps that
            // follow. Even the right sock must be ignored until the first sound ends.
            driver->TakeHeard();
            Tap(fmt::format("sock {}", OtherWrong()));
            Tap(fmt::format("sock {}", game.correctSockIdx));
            EXPECT_FALSE(HasHeard(game.incorrectSound.Name()) || game.hasSelectedCorrectAnswer);
            Await(
                "the wrong sound to end", [&] { return game.canPlay; }, 5);
        }
        Tap(fmt::format("sock {}", game.correctSockIdx));
        EXPECT_TRUE(game.hasSelectedCorrectAnswer);
        EXPECT_TRUE(HasHeard(game.correctSound.Name()));
        // Nothing more is taken in this round.
        driver->TakeHeard();
        Tap(fmt::format("sock {}", Wrong()));
        EXPECT_FALSE(HasHeard(game.incorrectSound.Name()));
        Await(
            "the pair", [&] { return game.matchedSockAnimation->object().IsActive(); }, 3);
        EXPECT_TRUE(HasHeard("socks/whoosh"));
        AwaitProgress(round, rounds);
        EXPECT_TRUE(HasHeard("socks/sparkle"));
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    // The wrong tap of round one was answered with a sound but must not be filed as a mistake.
    if (keepsStatistics) ExpectOnePlayWithoutMistakes(rounds);
}

INSTANTIATE_TEST_SUITE_P(Tongues, SocksTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Ukraine", "uk"},
                                         Tongue{"Hindi", "mr"}, Tongue{"Hindi", "hi"}),
                         [](const auto& info) {
                             // Hindi is listed twice, so the code is needed to keep the names of
                             // the cases apart.
                             return fmt::format("{}_{}", info.param.edition, info.param.code);
                         });

// The remote flag dresses the game for winter, with snow and its own music, except in the Indian edition.
TEST_F(Socks, TheRemoteFlagSwitchesTheWinterTheme) {
    // The first entry names the tuple type, and the bare braces after it take the same type.
    for (const auto& [edition, flag, winter] : {std::tuple{"English", true, true},
                                                {"English", false, false},
                                                {"Latvia", true, true},
                                                {"Hindi", true, false}}) {
        SCOPED_TRACE(fmt::format("{} with the flag {}", edition, flag));
        // The flag is written before the start, so that it is in place when the program comes up;
        // Quit at the end lets the next case start with its own.
        ThemeFlag(flag);
        Start(edition);
        auto& game = Open<SockMatchingManager>("socks");
        AwaitSocks(1);
        EXPECT_EQ(game.IsChristmas(), winter);
        EXPECT_TRUE(ShowsPicture(winter ? "socks/winter" : "socks/garden"));
        EXPECT_EQ(game.snowEffect->IsActiveInTree(), winter);
        EXPECT_EQ(Shell().sm->natureSoundSource->clip.Name(),
                  winter ? "socks/winter" : Shell().sm->InGameSoundtrack.Name());
        const std::string theme = winter ? "socks/winter-" : "socks/sock-";
        for (int i = 0; i < SockMatchingManager::HANGING_SOCKS; ++i)
            EXPECT_TRUE(SockName(i).starts_with(theme));
        const auto& pictures = winter ? game.christmasSockSprites : game.regularSockSprites;
        EXPECT_GE(pictures.size(), 3u * game.SESSION_COUNT) << "three new socks a round";
        Quit();
    }
}

}  // namespace
