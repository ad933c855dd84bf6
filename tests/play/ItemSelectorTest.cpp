/*
 * Drives the item selector game by simulated touch in several tiles and languages, and compares
 * the sounds heard, the log and the game's counters with what a full exploration should give.
 * PlayThrough holds the long path: it opens a category, waits for its box, then taps the box's
 * things, reading the count of tapped things as it goes. The other tests check the pictures of one
 * thing, the timing of the cheer and the end, and the way out when a clip is missing.
 */
#include "games/logic/itemselector/ItemSelectorManager.h"
#include "games/logic/itemselector/ItemSelectorScenes.h"
#include "play/Explorers.h"

#include <set>

using testing::IsEmpty;

namespace {

constexpr int CATEGORIES = 4;
constexpr int THINGS = 3;  // In each box.
// Sixteen: each of the 12 things once and each of the 4 categories once. PlayThrough makes 19
// taps, because the first category gets three extra ones.
constexpr int LEAST_TAPS = CATEGORIES * THINGS + CATEGORIES;

struct ItemSelector : Explorers {
    ItemSelectorManager& Game() const { return Running<ItemSelectorManager>(); }

    // Both lookups read the running game afresh and use at(), so an index past the last category
    // throws instead of reading beyond the list.
    Object& Button(int category) const { return Game().categoryButtons.at(category)->object(); }
    Object& Thing(int category, int item) const { return Game().itemContainers.at(category)->Child(item); }

    std::string TapAndListen(const Object& target) {
        return Explorers::TapAndListen(target, "itemselector.");
    }

    // The key of a thing's name: the word table's, or the game's own.
    static std::string NameOf(const Object& thing) {
        // Things listed here are spoken from the game's own clips, so "pizza" gives
        // "itemselector.pizza" while "cheese" gives "word.cheese". A new thing with a clip of its
        // own has to be added, or PlayThrough expects the wrong key.
        static const std::set<std::string> own = {"window",    "pizza",  "tent",
                                                  "sunflower", "chilli", "hibiscus"};
        return (own.contains(thing.name) ? "itemselector." : "word.") + thing.name;
    }

    // Opens every category in turn by touch and taps each of its things; on the first, a thing three
    // times and the open category again.
    void PlayThrough() {
        for (int category = 0; category < CATEGORIES; ++category) {
            const std::string name = Button(category).name;
            EXPECT_EQ(TapAndListen(Button(category)), "itemselector." + name);
            Wait(0.6f);  // The box has come in.
            // Has to be read before the first tap in the box, as that tap makes a real thing
            // current.
            EXPECT_EQ(Game().CurrentItem(), Game().StandInItem()) << "no thing is chosen in a new box";
            for (int item = 0; item < THINGS; ++item) {
                const Object& thing = Thing(category, item);
                EXPECT_TRUE(CanPress(thing.name)) << thing.name;
                EXPECT_EQ(TapAndListen(thing), NameOf(thing));
                EXPECT_TRUE(log.Holds(fmt::format("value:{}_item_{}", name, item)));
                // One thing is enough to show the alternation: name, question, name. The open
                // category's button then asks the same question as the second tap did, and the
                // count stays at 1 through all of it.
                if (category == 0 && item == 0) {
                    EXPECT_EQ(TapAndListen(thing), "itemselector." + name + ".more") << "a second tap asks";
                    EXPECT_EQ(TapAndListen(thing), NameOf(thing)) << "a third tap names it again";
                    EXPECT_EQ(TapAndListen(Button(category)), "itemselector." + name + ".more");
                    EXPECT_EQ(Tapped(), 1) << "a thing counts once";
                }
            }
            EXPECT_TRUE(log.Holds("value:" + name + "_button"));
            // The count runs on across boxes: 3 after the first category, 6 after the second, 12
            // after the last.
            EXPECT_EQ(Tapped(), THINGS * (category + 1)) << "the closed boxes' things still count";
        }
    }
};

// One way to start the game: the tile to open, then the edition and language code given to
// StartWithChild.
struct Tile {
    const char* id;
    const char* edition;
    const char* code;
};

struct ItemSelectorTile : ItemSelector, testing::WithParamInterface<Tile> {};

TEST_P(ItemSelectorTile, IsExploredByTouchAndFilesOneRoundWithoutMistakes) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps(GetParam().id);
    EXPECT_EQ(Game().SESSION_COUNT, CATEGORIES * THINGS) << "every real thing, and only those";
    EXPECT_FALSE(CanPress("stand-in"));
    PlayThrough();
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    // StartWithChild tells whether this run keeps statistics; without them there is no round to
    // look up.
    if (keepsStatistics) ExpectOneRoundWithoutMistakes(LEAST_TAPS);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, ItemSelectorTile,
    testing::Values(Tile{"item_selector_colors", "English", "en"},
                    Tile{"item_selector_colors", "Poland", "pl"}, Tile{"item_selector_colors", "Hindi", "mr"},
                    Tile{"item_selector_shapes", "English", "en"},
                    Tile{"item_selector_shapes", "Latvia", "lv"}, Tile{"item_selector_shapes", "Hindi", "kn"},
                    Tile{"item_selector_india", "Hindi", "hi"}, Tile{"item_selector_india", "Hindi", "gu"},
                    Tile{"item_selector_india", "IndianEnglish", "en-IN"}),
    [](const auto& info) {
        // The size of the literal counts its closing null, 14 in all, which also skips the
        // underscore after the prefix: "item_selector_colors" becomes "colors". The code is part
        // of the name because one tile runs several times in the same edition, and test names must
        // be unique.
        std::string name = std::string(info.param.id).substr(std::size("item_selector")) + "_" +
                           info.param.edition + "_" + info.param.code;
        // Test names may not hold a hyphen, so "en-IN" ends as "en_IN".
        std::ranges::replace(name, '-', '_');
        return name;
    });

// Every thing of the triangles' box shows a triangle: the cheese is a wedge of the game's own there, and
// the word table's yellow block among the colours.
TEST_F(ItemSelector, TheTrianglesCheeseIsAWedge) {
    // Opens the tile and collects the picture names of every sprite below the cheese in the given
    // box. The game is left running, so the caller must leave it before opening another tile. A
    // box without cheese gives an empty list.
    const auto pictureOf = [this](const char* tile, int category) {
        Open<ItemSelectorManager>(tile);
        for (int item = 0; item < THINGS; ++item) {
            const Object& thing = Thing(category, item);
            if (thing.name != "cheese") continue;
            std::vector<std::string> names;
            for (const Sprite* sprite : thing.AllBelow<Sprite>()) names.push_back(sprite->picture.Name());
            return names;
        }
        return std::vector<std::string>{};
    };
    EXPECT_THAT(pictureOf("item_selector_shapes", 2), testing::Contains("itemselector/cheese"));
    LeaveGame();
    const std::vector<std::string> yellow = pictureOf("item_selector_colors", 0);
    // Without this check the next one would also pass on an empty list, that is, if the box had no
    // cheese at all.
    EXPECT_THAT(yellow, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(yellow, testing::Not(testing::Contains("itemselector/cheese")));
}

// The stand-in is current until a category is picked; a tap while a name is spoken does nothing; the
// cheer comes once, with the sixth thing; and the game ends after the twelfth thing's name.
TEST_F(ItemSelector, StartsOnTheStandInCheersHalfwayAndEndsAfterTheLastName) {
    Open<ItemSelectorManager>("item_selector_colors");
    AwaitQuiet();
    EXPECT_EQ(Game().CurrentCategory(), CATEGORIES) << "the hidden stand-in";
    EXPECT_EQ(Game().CurrentItem(), THINGS);
    EXPECT_FALSE(Game().itemContainers.back()->IsActive());

    int cheers = 0;
    // Adds the cheers in the sounds heard so far. It does not clear them, so the list must be
    // emptied after each call or a cheer would be counted twice.
    const auto countCheers = [&] {
        for (const Heard& heard : driver->HeardSoFar()) {
            cheers += IsCheer(heard);
        }
    };
    for (int category = 0; category < CATEGORIES; ++category) {
        TapAndListen(Button(category));
        Wait(0.6f);
        for (int item = 0; item < THINGS; ++item) {
            TapAndListen(Thing(category, item));
            if (category == 0 && item == 0) {
                // The next tap proves something only while the first name is still being spoken,
                // so the test stops here if it is not.
                ASSERT_TRUE(Shell().sm->speechAudioSource->IsPlaying());
                // This tap is ignored, so the loop's next turn can still tap the same thing as a
                // new one.
                Tap(Thing(0, 1));
                Wait(0.1f);
                EXPECT_EQ(Tapped(), 1) << "a thing tapped while another is named";
            }
            // Reached with the last thing of the second category. Its name is dropped from the
            // heard list first, so that the wait ends on a sound that comes after it.
            if (Tapped() == 6) {
                driver->TakeHeard();
                Await(
                    "the cheer", [&] { return !driver->HeardSoFar().empty(); }, 5);
            }
            countCheers();
            driver->TakeHeard();
        }
    }
    EXPECT_EQ(cheers, 1);
    // The order matters: taps are shut off at once, but the game counts as ended only after the
    // name, so both flags are read before waiting.
    EXPECT_FALSE(Game().canPlay) << "the last thing closes the game to taps";
    EXPECT_FALSE(Game().isGameEnded) << "while its name is spoken";
    Await(
        "the end", [&] { return Game().isGameEnded; }, 4);
}

}  // namespace

namespace {

// A pack that lacks a clip that a category names sends the child back to the menu before play.
TEST_F(ItemSelector, APackLackingACategorysClipGoesBackToTheMenuUnplayed) {
    Start("Hindi");
    Tap("language");
    Tap("language kn");
    Wait(1);
    // The changed scene gets a name of its own, and the tile is pointed to it below. Both must
    // happen before the game is opened.
    Scenes().Register("ShapesLackingAClip", [](Scene& scene) {
        BuildShapesExplorerScene(scene);
        scene.root.FindBelow<ItemSelectorManager>()->shapeSets.at(2).itemClipsNames.at(1) = "no.such.clip";
    });
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "item_selector_shapes") game->sceneName = "ShapesLackingAClip";
    }
    Open("item_selector_shapes");
    Tap("DownloadFailedOk");
    EXPECT_FALSE(Running<ItemSelectorManager>().canPlay);
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    // The missing clip is expected in the log by name, yet not among the problems taken on the
    // next line.
    EXPECT_TRUE(log.Holds("no asset is named no.such.clip"));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
