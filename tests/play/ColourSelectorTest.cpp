/*
 * Plays the colour game through its real scene: a tap on a colour button brings in a box of three
 * things, and each tap is answered with a spoken clip. PlayThrough leads through all four colours
 * with TapColour and Things, and the parameterised test wraps it in a whole visit, from the menu
 * to the filed statistics. The other tests each look at a few rules, such as when taps are ignored
 * and when the game may end. Things reads the running game, so the game must be open first, and a
 * box needs a moment to come in before its things are tapped.
 */
#include "games/logic/colourselector/ColorSelectorGameManager.h"
#include "games/logic/colourselector/ColourSelectorScene.h"
#include "games/logic/colourselector/ItemClickDelegator.h"
#include "games/logic/colourselector/RandomItemInitializer.h"
#include "play/Explorers.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

const std::vector<std::string> COLOURS = {"orange", "purple", "pink", "brown"};
// PlayThrough makes three taps beyond these on the first colour, so this is a lower bound and not
// the exact number.
constexpr int LEAST_TAPS = 12 + 4;  // Every thing, and every colour.

struct ColourSelector : Explorers {
    ColorSelectorGameManager& Game() const { return Running<ColorSelectorGameManager>(); }

    // The things in a colour's box, which it chose when the game began.
    std::vector<Object*> Things(int colour) const {
        std::vector<Object*> things;
        for (ItemClickDelegator* thing : Game().itemContainers.at(colour)->AllBelow<ItemClickDelegator>())
            things.push_back(&thing->object());
        return things;
    }

    // Hides the base version to fix its second argument for this game. The qualifier is needed: a
    // plain call would find only this one-parameter version and not compile.
    std::string TapAndListen(const Object& target) {
        return Explorers::TapAndListen(target, "colourselector.");
    }
    std::string TapColour(int colour) { return TapAndListen(Game().categoryButtons.at(colour)->object()); }

    // Opens every colour in turn and taps each of its things; on the first colour, a thing three times
    // and the open colour again.
    void PlayThrough() {
        for (int colour = 0; colour < std::ssize(COLOURS); ++colour) {
            const std::string& name = COLOURS[colour];
            EXPECT_EQ(TapColour(colour), "colourselector." + name);
            Wait(0.6f);  // The box has come in.
            const std::vector<Object*> things = Things(colour);
            ASSERT_THAT(things, SizeIs(3));
            for (const Object* thing : things) {
                const std::string word = "word." + thing->name;
                EXPECT_EQ(TapAndListen(*thing), word) << name;
                // Comparing pointers picks out the first thing of the first box. It is tapped
                // three times and the open colour once more, yet the count has to stay at one.
                if (colour == 0 && thing == things.front()) {
                    EXPECT_EQ(TapAndListen(*thing), "colourselector.orange.more") << "a second tap asks";
                    EXPECT_EQ(TapAndListen(*thing), word) << "a third tap names it again";
                    EXPECT_EQ(TapColour(colour), "colourselector.orange.more") << "the open colour asks too";
                    EXPECT_EQ(Tapped(), 1) << "a thing counts once";
                }
            }
            // The count runs on over the boxes: 3 after the first colour, 12 after the fourth.
            EXPECT_EQ(Tapped(), 3 * (colour + 1)) << "the closed boxes' things still count";
        }
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct ColourSelectorTile : ColourSelector, testing::WithParamInterface<Tongue> {};

TEST_P(ColourSelectorTile, IsExploredByTouchAndFilesOneRoundWithoutMistakes) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("color_selector");
    PlayThrough();
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (keepsStatistics) ExpectOneRoundWithoutMistakes(LEAST_TAPS);
}

// The edition is also the test's name suffix, so it has to be unique among these values and made
// only of letters and digits. It need not match the language code, as the last pair shows.
INSTANTIATE_TEST_SUITE_P(Languages, ColourSelectorTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Estonian", "et"},
                                         Tongue{"Hindi", "ta"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// Taps while Kuvo speaks do nothing; the cheer comes with the fourth thing and after its name, and the
// game ends only once the twelfth thing has been named.
TEST_F(ColourSelector, WaitsForSpeechCheersAtTheFourthThingAndEndsAfterTheTwelfthName) {
    Open<ColorSelectorGameManager>("color_selector");
    TapColour(0);
    Wait(0.6f);
    TapAndListen(*Things(0).front());
    // The tap that follows proves something only if the first name is still being spoken.
    ASSERT_TRUE(Shell().sm->speechAudioSource->IsPlaying());
    Tap(*Things(0).back());
    Wait(0.1f);
    EXPECT_EQ(Tapped(), 1) << "a thing tapped while another is named";

    // Holds the things box by box, three to a colour, so that all[i] lies in box i / 3.
    std::vector<Object*> all;
    for (int colour = 0; colour < std::ssize(COLOURS); ++colour) {
        for (Object* thing : Things(colour)) all.push_back(thing);
    }
    // The first thing was already tapped above and counts once, so the fourth different thing is
    // all[3], the first one in the second box.
    for (int i = 0; i < 4; ++i) {
        if (i == 3) {
            TapColour(1);
            Wait(0.6f);
        }
        TapAndListen(*all[i]);
    }
    // Drops the names heard so far, so that the next clip to arrive must be the cheer.
    driver->TakeHeard();
    Await(
        "the cheer", [&] { return !driver->HeardSoFar().empty(); }, 5);
    EXPECT_TRUE(IsCheer(driver->HeardSoFar().front())) << driver->HeardSoFar().front().clip;

    // Things 4 and 5 are still in the open second box; the next boxes are opened at 6 and 9.
    for (int i = 4; i < 12; ++i) {
        if (i % 3 == 0) {
            TapColour(i / 3);
            Wait(0.6f);
        }
        TapAndListen(*all[i]);
    }
    EXPECT_FALSE(Game().canPlay) << "the twelfth thing closes the game to taps";
    EXPECT_FALSE(Game().isGameEnded) << "while its name is spoken";
    Await(
        "the end", [&] { return Game().isGameEnded; }, 4);
}

}  // namespace

namespace {

// A pack that lacks the name of one of the things sends the child back to the menu before play.
TEST_F(ColourSelector, APackLackingAThingsNameGoesBackToTheMenuUnplayed) {
    Start("Hindi");
    Tap("language");
    Tap("language pa");
    Wait(1);
    Scenes().Register("ColoursLackingAName", [](Scene& scene) {
        BuildColourSelectorScene(scene);
        // Changes one template in the fourth colour's box after the normal scene is built, so the
        // missing clip is the only difference from the real game.
        auto& game = *scene.root.FindBelow<ColorSelectorGameManager>();
        game.itemContainers.at(3)->Get<RandomItemInitializer>().itemsTemplates.at(4).objectClipName =
            "no.such.clip";
    });
    // The product id stays as it is, so the usual way of opening the game now leads to the changed
    // scene.
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "color_selector") game->sceneName = "ColoursLackingAName";
    }
    Open("color_selector");
    Tap("DownloadFailedOk");
    EXPECT_FALSE(Running<ColorSelectorGameManager>().canPlay);
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    // The missing name has to be in the log, but not as a problem.
    EXPECT_TRUE(log.Holds("no asset is named no.such.clip"));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
