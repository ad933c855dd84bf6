/*
 * Plays a game in which one of four tiles does not belong, in picture and word form, and checks
 * its sounds, progress and filed results. AwaitTiles hands a test the tiles of a given round once
 * they can be tapped, and TapThing then taps one by its object name. The long test runs six rounds
 * for several editions and makes one mistake on purpose. The short one follows a single word tile
 * as it turns to its picture.
 */
#include "games/logic/oddoneout/SortingManager.h"
#include "play/SortingPlay.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int ROUNDS = 6;
// Counted from 1 like sessionCounter, so the mistake lies at index 1 of the list of mistakes.
constexpr int MISTAKE_ROUND = 2;

// Plays by the four tiles: taps the one whose kind differs.
struct OddOneOut : SortingPlay {
    SortingManager& Game() const { return Running<SortingManager>(); }

    // The list is read anew at each poll, and the one that met the conditions is returned. The
    // size is checked first because all_of also holds for an empty list, and empty references are
    // ruled out before they are followed.
    std::vector<Ref<Object>> AwaitTiles(int round) {
        std::vector<Ref<Object>> things;
        Await("the round's tiles", [&] {
            things = Game().roundContainer->currentTiles;
            const bool laid = things.size() == 4 && std::ranges::all_of(things, [](const Ref<Object>& t) {
                                  return t && t->IsActiveInTree();
                              });
            return Game().sessionCounter == round && Game().canPlay && laid;
        });
        Wait(0.5f);
        return things;
    }

    void TapThing(const Object& thing) {
        Tap(thing.name);
        Wait(0.1f);
    }
};

struct Play {
    const char* tile;
    const char* edition;
    const char* code;
};

struct OddOneOutTile : OddOneOut, testing::WithParamInterface<Play> {};

// Six rounds by touch; in the second a tile that belongs is tapped first, and shakes without ending it.
TEST_P(OddOneOutTile, IsPlayedByTouchAndFilesEachWrongTap) {
    const bool words = std::string(GetParam().tile) == "odd_one_out_words";
    // False where no results are kept for the child, in which case the check of the filed play at
    // the end is left out.
    const bool files = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps(GetParam().tile);
    std::vector<int> mistakes;
    std::vector<std::string> missed;
    int cheers = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        const std::vector<Ref<Object>> things = AwaitTiles(round);
        // The tag marks the tile that does not belong. The test finds it that way in every
        // language, and the count makes sure that there is just one.
        const auto odd = std::ranges::find(things, "Redundant", [](const Ref<Object>& t) { return t->tag; });
        ASSERT_NE(odd, things.end());
        EXPECT_EQ(std::ranges::count(things, "Redundant", [](const Ref<Object>& t) { return t->tag; }), 1);
        for (const Ref<Object>& thing : things) {
            const Object& name = *thing->FindChild("ItemName");
            EXPECT_EQ(name.IsActive(), words) << thing->name;
            EXPECT_EQ(thing->FindChild("ObjImage")->IsActive(), !words) << thing->name;
            if (words) EXPECT_TRUE(ShowsText(name.Get<Text>().text)) << thing->name;
        }
        const Ref<Object> answer = *odd;
        int wrongs = 0;
        if (round == MISTAKE_ROUND) {
            // Picks a tile that is surely not the odd one: index 1 when the odd one comes first,
            // otherwise index 0.
            const Ref<Object> belongs = things[odd == things.begin() ? 1 : 0];
            driver->TakeHeard();
            TapThing(*belongs);
            EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"))
                << "the sound of a mistake, or its word from a pack";
            EXPECT_FALSE(Game().canPlay);
            TapThing(*answer);  // Taps during the shake are not heard.
            // The right tile was tapped during the shake, and the round must not have moved on.
            EXPECT_EQ(Game().sessionCounter, round);
            Await(
                "the tile to settle", [&] { return Game().canPlay; }, 2);
            // Read before the right answer, while the group is still that of this round. Its
            // category name is what the filed play should list as missed.
            missed.push_back(Game().CurrentGroup()->groupCategoryName);
            wrongs = 1;
        }
        mistakes.push_back(wrongs);
        // Emptied in each round, so the clips checked below, cheers included, belong to this
        // round's answer.
        driver->TakeHeard();
        TapThing(*answer);
        EXPECT_TRUE(HasHeard("ui/correct"));
        EXPECT_FALSE(Game().canPlay);
        AwaitProgress(round, ROUNDS);
        EXPECT_TRUE(HasHeard(Game().CurrentGroup()->groupClip.Name()));
        if (words) EXPECT_TRUE(answer->FindChild("ObjImage")->IsActive()) << "the pictures show at the end";
        // The last round adds nothing, since the condition on the round is false there. Each cheer
        // heard in an earlier round adds 1, and the sum over the whole game must be 1.
        for (const char* cheer : {"nice", "doing great", "well done"})
            cheers += round < ROUNDS && HasHeard(cheer);
    }
    EXPECT_EQ(cheers, 1) << "one cheer, halfway";
    AwaitEndScreen();
    EXPECT_FALSE(Game().backGroundToHideInTheEnd->IsActive());
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    LeaveGame();
    if (!files) return;

    // The mistakes read 0, 1, 0, 0, 0, 0 here, with one category name beside them.
    ExpectFiled(mistakes, missed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, OddOneOutTile,
    testing::Values(Play{"odd_one_out", "English", "en"}, Play{"odd_one_out", "Latvia", "lv"},
                    Play{"odd_one_out", "Hindi", "mr"}, Play{"odd_one_out_words", "English", "en"},
                    Play{"odd_one_out_words", "Ukraine", "uk"}, Play{"odd_one_out_words", "Hindi", "gu"}),
    [](const auto& info) { return std::string(info.param.tile) + "_" + info.param.edition; });

// The word tiles turn back to their pictures in small steps, swapping sides as they pass a quarter turn.
TEST_F(OddOneOut, AWordTileTurnsBackToItsPicture) {
    Open("odd_one_out_words");
    const Ref<Object> thing = AwaitTiles(1).front();
    auto& behaviour = thing->Get<SortingObjectBehaviour>();
    SortingTile& tile = *behaviour.parentTile->Find<SortingTile>();
    // A word tile rests at 180 degrees, with the word towards the child.
    EXPECT_EQ(tile.yaw, 180);
    EXPECT_NEAR(tile.object().scale.x, 1, 1e-4f);

    // Tilts the tile on purpose, to show that the turn sets the pitch back to 0.
    tile.pitch = 20;
    behaviour.ShowPicture();
    Wait(0.5f);
    // The tile has not passed the quarter turn yet, so the word must still be the side that is
    // active. Half a second later the yaw is below 90 and the two sides have changed places.
    EXPECT_GT(tile.yaw, 90);
    EXPECT_EQ(tile.pitch, 0) << "only the yaw is kept";
    EXPECT_TRUE(behaviour.ItemName->IsActive());
    EXPECT_FALSE(behaviour.ObjImage->IsActive());
    Wait(0.5f);
    EXPECT_LT(tile.yaw, 90);
    EXPECT_FALSE(behaviour.ItemName->IsActive());
    EXPECT_TRUE(behaviour.ObjImage->IsActive());
    Wait(1);
    EXPECT_EQ(tile.yaw, 0);
    EXPECT_NEAR(tile.object().scale.x, 1, 1e-4f);

    // One that faces the child already stays as it is.
    behaviour.ShowPicture();
    Wait(0.1f);
    EXPECT_EQ(tile.yaw, 0);
    EXPECT_TRUE(behaviour.ObjImage->IsActive());
}

}  // namespace
