#include "framework/WordTable.h"
#include "games/logic/puzzle/PuzzleManager.h"
#include "games/logic/puzzle/PuzzleScene.h"
#include "platform/Unicode.h"
#include "support/PlayTest.h"

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int ROUNDS = 5;

// Plays as a child does: looks at each tile and taps it until it stands upright.
struct Puzzles : PlayTest {
    PuzzleManager& Game() const { return Running<PuzzleManager>(); }

    void AwaitScrambled(int round) {
        Await("the tiles to turn",
              [&] { return Game().sessionCounter == round && Game().clickCheck && !Game().isRandomRotaion; });
    }

    // The picture that the tiles in play show, from the name of the first tile's picture.
    std::string Shown() const {
        const std::string name = Game().currentRoundImage.front()->sprite->picture.Name();
        const std::size_t start = name.find('/') + 1;
        return name.substr(start, name.find('-') - start);
    }

    // Taps every tile until it is upright; answers the taps made.
    int Solve() {
        int taps = 0;
        for (const Ref<TouchTileRotate>& tile : Game().currentRoundImage) {
            const float seen = std::remainder(tile->object().rotation, 360.0f);
            const int needed = (4 - static_cast<int>(std::lround(seen / 90)) % 4) % 4;
            EXPECT_NE(needed, 0) << "every tile starts turned";
            for (int tap = 0; tap < needed; ++tap, ++taps) {
                if (!Game().clickCheck) break;
                Tap(tile->object());
            }
        }
        return taps;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct PuzzleTile : Puzzles, testing::WithParamInterface<std::tuple<const char*, int, Tongue>> {};

TEST_P(PuzzleTile, IsSolvedByTapsWithEveryPictureOnceAndNamed) {
    const auto& [id, unused, tongue] = GetParam();
    const std::size_t tiles = std::string(id) == "puzzle_four" ? 4 : 9;
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps(id);
    Await("the first picture", [&] { return Game().sessionCounter == 1; });
    ASSERT_THAT(Game().currentRoundImage, SizeIs(tiles));
    // A tap before the tiles are turned does nothing.
    Tap(Game().currentRoundImage.front()->object());
    EXPECT_EQ(Game().currentRoundImage.front()->QuarterTurns(), 0);

    // Each round must be prepared before its tiles turn, whatever the longest name.
    float longestName = 0;
    for (const auto& set : Game().puzzleSets) longestName = std::max(longestName, set.puzzleName.Length());
    EXPECT_GT(Game().SESSION_START_DELAY, std::max(2.0f, longestName) + 0.3f);

    std::set<std::string> pictures;
    std::vector<int> taps;
    for (int round = 1; round <= ROUNDS; ++round) {
        AwaitScrambled(round);
        const std::string picture = Shown();
        EXPECT_TRUE(pictures.insert(picture).second) << picture << " came twice";
        for (const auto* set : {&Game().imageRound1, &Game().imageRound2, &Game().imageRound3}) {
            if (*set == Game().currentRoundImage) continue;
            for (const auto& tile : *set) EXPECT_FALSE(tile->object().IsActiveInTree()) << "one set in play";
        }
        taps.push_back(Solve());
        EXPECT_FALSE(Game().clickCheck) << "the whole picture takes no more taps";
        Tap(Game().currentRoundImage.front()->object());
        EXPECT_TRUE(Game().currentRoundImage.front()->IsUpright());
        const std::vector<Word> words = WordTable::All();
        const auto word = std::ranges::find(words, picture, &Word::id);
        ASSERT_NE(word, words.end()) << picture;
        Await("the name",
              [&] { return ShowsText(word->Name()) || ShowsText(Unicode::ToUpper(word->Name())); });
        EXPECT_TRUE(HasHeard(word->Spoken().Name()));
        const Rect name = Game().objectNameContainer->WorldBounds();
        for (const auto& tile : Game().currentRoundImage)
            EXPECT_FALSE(name.Touches(tile->object().WorldBounds())) << "the name covers the picture";
        AwaitProgress(round, ROUNDS);
    }
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;  // India's edition keeps none.

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
    ASSERT_THAT(play->rounds, SizeIs(ROUNDS));
    EXPECT_THAT(play->rounds, Each(Field(&Kuvo::Profile::GameSessionRound::incorrectAnswersCount, 0)));
    // The tap that makes the picture whole closes its round before the round can count it.
    for (int round = 0; round < ROUNDS; ++round)
        EXPECT_GE(play->rounds[round].totalClicksCount, taps[round] - 1) << "the taps are counted";
}

INSTANTIATE_TEST_SUITE_P(Tiles, PuzzleTile,
                         testing::Combine(testing::Values("puzzle_four", "puzzle_nine"), testing::Values(0),
                                          testing::Values(Tongue{"English", "en"}, Tongue{"Sweden", "sv"},
                                                          Tongue{"Hindi", "kn"})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<2>(info.param).edition;
                         });

// A developer sees every picture once, in the stored order.
TEST_F(Puzzles, TheDeveloperModeShowsEachPictureInTurn) {
    Start();
    Shell().appSettings->isDevTestModeEnabled = true;
    Open("puzzle_four");
    Await("the first picture", [&] { return Game().sessionCounter == 1; });
    const int pictures = static_cast<int>(Game().puzzleSets.size());
    EXPECT_EQ(Game().SESSION_COUNT, pictures);
    for (int round = 1; round <= 2; ++round) {
        AwaitScrambled(round);
        EXPECT_EQ(Game().currentRoundImage.front()->sprite->picture,
                  Game().puzzleSets[round - 1].puzzleSprites.front());
        Solve();
    }
}

// A pack that lacks a picture's name sends the child back to the menu before the game begins.
TEST_F(Puzzles, APackLackingANameGoesBackToTheMenuUnplayed) {
    Start("Hindi");
    Tap("language");
    Tap("language kn");
    Wait(1);
    Scenes().Register("PuzzleLacking", [](Scene& scene) {
        BuildPuzzleScene(scene, PuzzleManager::EASY_LEVEL);
        scene.root.FindBelow<PuzzleManager>()->puzzleSets.front().puzzleName = Speech("word.nothing");
    });
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "puzzle_four") game->sceneName = "PuzzleLacking";
    }
    Open("puzzle_four");
    Tap("DownloadFailedOk");
    EXPECT_EQ(Game().sessionCounter, 0);
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// A name given as a picture fits its share of the panel both ways, and is never enlarged.
TEST(PuzzleNamePicture, ScalesByTheTighterSideAndNeverUp) {
    const struct {
        Vec2 canvas, picture;
        float scale;
    } cases[] = {
        {{100, 100}, {50, 50}, 1},       // Small enough: as it is.
        {{100, 100}, {150, 50}, 0.5f},   // Too wide.
        {{100, 100}, {50, 300}, 0.25f},  // Narrow but too tall.
        {{100, 40}, {200, 200}, 0.15f},
    };
    for (const auto& c : cases) {
        const Vec2 scale = PuzzleManager::GetScaleOfImageAndCanvas(c.canvas, c.picture, 0.75f);
        EXPECT_NEAR(scale.x, c.scale, 1e-5f) << c.picture.x << "x" << c.picture.y;
        EXPECT_EQ(scale.x, scale.y);
    }
}

}  // namespace
