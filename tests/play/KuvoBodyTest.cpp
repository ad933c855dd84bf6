/*
 * Plays the body parts game by touch, finding out which part to tap from the question clip that
 * was last heard. Asked turns that clip into a part name, and the tests tap the name or a
 * different one and then watch whether input opens or closes and which clips follow. Taps count
 * only while canPlay is true, so the tests wait for it before each tap that should have an effect.
 */
#include "games/world/body/BodyScene.h"
#include "games/world/body/KuvopartsManager.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Kuvo::Game::BodyParts::KuvopartsManager;

constexpr int ROUNDS = 6;

// Helpers that read the list of heard clips; neither of them removes anything from it.
struct KuvoBody : PlayTest {
    KuvopartsManager& Game() const { return Running<KuvopartsManager>(); }

    // The part that Kuvo last asked for, by what was heard.
    std::string Asked() const {
        const auto& heard = driver->HeardSoFar();
        // Searches from the newest sound back, since questions of earlier rounds may still be in
        // the list.
        const auto last = std::find_if(heard.rbegin(), heard.rend(),
                                       [](const Heard& h) { return h.clip.starts_with("body.where."); });
        // Throwing ends the test here, where an empty name would only lead to a confusing failure
        // at a later tap.
        if (last == heard.rend()) throw std::runtime_error("no part was asked for");
        EXPECT_FALSE(last->text.empty());
        // The size of the literal includes its closing null, hence the minus one: 11 characters
        // go, and "body.where.tail" leaves "tail".
        return last->clip.substr(std::size("body.where.") - 1);
    }

    // Counts whole clip names only, so a clip that merely begins with the given name is not
    // included.
    int TimesHeard(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(driver->HeardSoFar(), clip, &::Heard::clip));
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct KuvoBodyTile : KuvoBody, testing::WithParamInterface<Tongue> {};

TEST_P(KuvoBodyTile, AsksForAPartEachRoundAndConfirmsIt) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("kuvo_body");
    std::vector<std::string> asked;
    for (int round = 1; round <= ROUNDS; ++round) {
        // Rounds count from 1. Waiting for input as well as the counter makes sure that the
        // question read next belongs to this round.
        Await("the question", [&] { return Game().sessionCounter == round && Game().canPlay; });
        const std::string part = Asked();
        EXPECT_EQ(std::ranges::count(asked, part), 0) << part << " was asked before";
        asked.push_back(part);
        if (round == 1) {
            Tap("replay");
            Wait(0.2f);
            EXPECT_EQ(TimesHeard("body.where." + part), 2) << "the replay button repeats the question";
            // An answer tapped while input is closed would be lost, and the round would never
            // finish.
            Await("input", [&] { return Game().canPlay; });
        }
        if (round == 2) {
            // Any part but the asked one will do; ears step in when the tail itself is asked for.
            const std::string other = part == "tail" ? "ears" : "tail";
            Tap(other);
            Wait(0.1f);
            EXPECT_FALSE(Game().canPlay) << "a wrong part closes input for a moment";
            EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"));
            // The right part is tapped on purpose while input is still closed. No earlier round
            // asked for it, so its confirmation must not have been heard at all.
            Tap(part);
            EXPECT_EQ(TimesHeard("body.yes." + part), 0) << "a tap while input is closed does nothing";
            Await(
                "input again", [&] { return Game().canPlay; }, 1.3f);
        }
        Tap(part);
        Wait(0.1f);
        EXPECT_FALSE(Game().canPlay);
        Await(
            "the confirmation", [&] { return TimesHeard("body.yes." + part) == 1; }, 1);
    }
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    // The one mistake shows up in its round's count below, not in this list.
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
    ASSERT_THAT(play->rounds, SizeIs(ROUNDS));
    // Stored rounds start at index 0, so the wrong tap of round 2 is found at index 1.
    for (int round = 0; round < ROUNDS; ++round)
        EXPECT_EQ(play->rounds[round].incorrectAnswersCount, round == 1 ? 1 : 0) << round;
}

// Tests are named by edition alone, which works while each edition appears once; a second language
// for one of them would need its code in the name.
INSTANTIATE_TEST_SUITE_P(Languages, KuvoBodyTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Poland", "pl"},
                                         Tongue{"Hindi", "ta"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// The big Kuvo in the middle is hidden while he introduces the game, and each part moves when tapped.
TEST_F(KuvoBody, EveryPartAnswersATapWithItsOwnMotion) {
    // The order is that of the game's animators: the index of a name here picks the animator
    // checked below.
    const std::vector<std::string> parts = {"head", "ears", "hands", "tummy", "feet", "tail", "cape"};
    Open("kuvo_body");
    Await("the introduction", [&] { return HasHeard("body.intro"); });
    EXPECT_FALSE(Game().gameContainer->IsActive());
    Await("the question", [&] { return Game().canPlay; });
    EXPECT_TRUE(Game().gameContainer->IsActive());
    ASSERT_THAT(Game().animators, SizeIs(parts.size()));
    for (std::size_t number = 0; number < parts.size(); ++number) {
        // Tapping the asked part would answer the round, so it is passed over and the other six
        // are tapped as wrong answers.
        if (parts[number] == Asked()) continue;
        // The wrong tap of the turn before has closed input for a moment.
        Await(
            "input", [&] { return Game().canPlay; }, 2);
        Tap(parts[number]);
        Wait(0.2f);
        EXPECT_FALSE(Game().canPlay) << parts[number];
        EXPECT_TRUE(Game().animators[number]->IsIn("show")) << parts[number];
    }
}

// A pack that lacks the clip of a set is not played half-dressed: the game goes back to the menu.
TEST_F(KuvoBody, APackLackingAClipOfASetLeavesTheGameUnplayed) {
    Start("Hindi");
    Tap("language");
    Tap("language kn");
    Wait(1);
    Scenes().Register("KuvoBodyLacking", [](Scene& scene) {
        BuildBodyPartsScene(scene);
        // Only the last set is changed, and only its confirmation, so one missing clip must be
        // enough to stop the game.
        scene.root.FindBelow<KuvopartsManager>()->faceSets.back().correctAnswerName = "body.yes.nose";
    });
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "kuvo_body") game->sceneName = "KuvoBodyLacking";
    }
    driver->Open("kuvo_body");
    Tap("DownloadFailedOk");
    // Still zero, so not even the first round was begun.
    EXPECT_EQ(Game().sessionCounter, 0);
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
