/*
 * Plays the train game by dragging number tiles to the open doorways of its cars. AwaitTiles and
 * OpenDoorways read each round's tiles and targets from the running game, and the main test loads
 * them out of order, with two misses at the start, then checks the read-out and the filed play.
 * Two smaller tests cover a tile dropped where the train leaves and a duck tapped too soon.
 */
#include "games/math/train/TrainGameManager.h"
#include "support/PlayTest.h"

using Kuvo::Game::Train::TrainCar;
using Kuvo::Game::Train::TrainGameManager;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Train : PlayTest, testing::WithParamInterface<const char*> {
    TrainGameManager& Game() const { return Running<TrainGameManager>(); }

    // Waits for the round's tiles, and answers all three by their numbers.
    std::map<int, Object*> AwaitTiles(int round) {
        Await("the tiles",
              [&] { return Game().sessionCounter == round && Game().draggableNumbersHolder->IsActive(); });
        Wait(0.5f);
        // Sorted by number, so the first entry is the lowest of the three. Tiles that are switched
        // off are included, which lets the caller look up a number that is already placed.
        std::map<int, Object*> tiles;
        for (Object* tile : Game().draggableNumbersHolder->Children())
            tiles[std::stoi(tile->FindBelow<Text>()->text)] = tile;
        return tiles;
    }

    // From the front of the train.
    std::vector<Object*> OpenDoorways() const {
        std::vector<Object*> doorways;
        for (const TrainCar* car : Game().train->object().AllBelow<TrainCar>()) {
            // Cars without doors are passed over, as are those whose doors are not open.
            if (car->doorsAnimator && car->doorsAnimator->IsIn("open"))
                doorways.push_back(&car->dropZone->object());
        }
        return doorways;
    }

    void Drag(const Object& tile, Vec2 to) {
        driver->Drag(PixelOf(tile), to);
        Wait(0.7f);
    }

    std::vector<int> NumbersHeard() {
        std::vector<int> numbers;
        // Taking the sounds also empties the record, so each call answers for one round.
        // "number.12" gives 12.
        for (const Heard& heard : driver->TakeHeard()) {
            if (heard.clip.starts_with("number."))
                numbers.push_back(std::stoi(heard.clip.substr(heard.clip.find('.') + 1)));
        }
        return numbers;
    }
};

TEST_P(Train, IsLoadedInOrderAndReadOutEveryRound) {
    AddChild();
    OpenByTaps(GetParam());
    auto& game = Running<TrainGameManager>();
    const int rounds = game.SESSION_COUNT;
    std::string missed;
    for (int round = 1; round <= rounds; ++round) {
        const auto tiles = AwaitTiles(round);
        const int first = tiles.begin()->first;
        EXPECT_EQ(HasHeard("40.2"), round == 1);
        // Rules out tiles already lying in order: 4, 5, 6 fails, while 4, 6, 5 passes. With three
        // tiles, the first two places settle the third.
        EXPECT_FALSE(tiles.at(first)->SiblingIndex() == 0 && tiles.at(first + 1)->SiblingIndex() == 1);
        const std::vector<Object*> doorways = OpenDoorways();
        ASSERT_THAT(doorways, SizeIs(3));
        EXPECT_NEAR(doorways[1]->WorldPosition().x, 0, 10);

        int drops = 0;
        // Loaded last, first, middle, so the ordered read-out below cannot simply follow the
        // drops.
        for (const int place : {2, 0, 1}) {
            const Object& tile = *tiles.at(first + place);
            // A number placed beforehand has its tile switched off, which leaves two to drag.
            if (!tile.IsActive()) continue;
            if (round == 1 && drops == 0) {
                missed = std::to_string(first + place);
                // Two misses with the same tile: first the wrong doorway, where place 2 goes to
                // doorway 0, then a fixed point on the screen. They count as two mistakes in the
                // round, but the number is listed once.
                Drag(tile, PixelOf(*doorways[(place + 1) % 3]));
                Drag(tile, {200, 150});
            }
            Drag(tile, PixelOf(*doorways[place]));
            ++drops;
        }
        EXPECT_EQ(drops, game.hasPrePlacedNumber ? 2 : 3);
        for (int place = 0; place < 3; ++place) EXPECT_TRUE(ShowsText(std::to_string(first + place)));

        bool kuvoCame = false;
        Await("the train to leave", [&] {
            // Gathered at every look, because the other train may be gone again by the time play
            // stops.
            kuvoCame |= game.kuvoTrain->IsActive();
            return !game.canPlay;
        });
        EXPECT_EQ(kuvoCame, round == 2);
        EXPECT_THAT(NumbersHeard(), ElementsAre(first, first + 1, first + 2));
        EXPECT_FALSE(ShowsPicture("train/wheel"));
        AwaitProgress(round, rounds);
    }
    AwaitEndScreen();
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
    ASSERT_THAT(play->rounds, SizeIs(rounds));
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 2);
    EXPECT_EQ(play->rounds[1].incorrectAnswersCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Tiles, Train,
                         testing::Values("train_preplaced", "train_steam", "train_coach", "train_express"));

// Uses the fixture without a parameter, so GetParam must not be called here.
TEST_F(Train, ATileDraggedFarOffTheScreenDoesNotSendTheTrainAway) {
    auto& game = Open<TrainGameManager>("train_steam");
    // The map is gone after this line, but it held only pointers; the tile itself belongs to the
    // scene.
    const Object& tile = *AwaitTiles(1).begin()->second;
    Drag(tile, PixelOf(game.train->trainExitScreenTrigger->object()));
    Wait(5);
    EXPECT_EQ(game.sessionCounter, 1);
}

TEST_F(Train, TheDuckFinishesOneQuackBeforeTheNext) {
    Open("train_steam");
    Tap("duck");
    Tap("duck");
    Wait(1);
    Tap("duck");
    // Three taps, two quacks: the second comes while the first still sounds and is dropped, the
    // third a second later is heard.
    EXPECT_EQ(std::ranges::count(driver->HeardSoFar(), "animals/drake", &Heard::clip), 2);
}

}  // namespace
