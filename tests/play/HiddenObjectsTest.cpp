#include "engine/input/Collider.h"
#include "games/world/hidden/ChristmasGameManager.h"
#include "games/world/hidden/HiddenScene.h"
#include "support/PlayTest.h"

using namespace Kuvo::Game::Hidden;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct HiddenObjects : PlayTest {
    ChristmasGameManager& Game() const { return Running<ChristmasGameManager>(); }

    // Waits until the sidebar has named every thing and the room answers taps.
    void AwaitRoom() {
        Await("the room", [&] {
            const auto& places = Game().ActiveHidingPlaces();
            return !places.empty() && places.front()->isEnabled && !Game().IsHighlighting();
        });
    }

    // Taps the place and waits until its thing can be taken.
    Object& Reveal(const Ref<ChristmasGameHiddenObject>& place) {
        Tap(place->object().name);
        Object& thing = *place->hiddenObject;
        const Object& sidebar = *Game().sidebarObjectHolders.front();
        Await("the thing to come out", [&] { return thing.layer && sidebar.Get<Collider>().IsEnabled(); });
        EXPECT_TRUE(ShowsPicture(thing.Get<Sprite>().picture.Name()));
        return thing;
    }

    void Drag(const Object& thing, const Object& onto) {
        driver->Drag(PixelOf(thing), PixelOf(onto));
        Wait(0.7f);
    }

    void AwaitQuiet() {
        Await("the sidebar", [&] { return !Game().IsHighlighting(); });
    }

    std::vector<Ref<ChristmasGameHiddenObject>> EmptyPlaces() const {
        std::vector<Ref<ChristmasGameHiddenObject>> empty;
        for (const auto& place : Game().hiddenObjectHolders) {
            if (std::ranges::count(Game().ActiveHidingPlaces(), place) == 0) empty.push_back(place);
        }
        return empty;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
    const char* room;
};

struct HiddenObjectsTile : HiddenObjects, testing::WithParamInterface<Tongue> {};

// The whole game by touch: an empty place, a thing dropped on the wrong picture and on the floor, the
// visitor at the window, and the last two things out at once.
TEST_P(HiddenObjectsTile, FindsAndPlacesAllFiveByTouchWithOneMistake) {
    const Tongue tongue = GetParam();
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps("hidden_objects");
    auto& game = Game();
    EXPECT_TRUE(ShowsPicture(fmt::format("hidden/room-{}", tongue.room)));
    AwaitRoom();
    EXPECT_TRUE(HasHeard("48.2"));
    const auto places = game.ActiveHidingPlaces();
    const auto& pictures = game.sidebarObjectHolders;
    ASSERT_THAT(places, SizeIs(ChristmasGameManager::OBJECTS_TO_FIND));
    std::set<std::string> things;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string name = places[i]->hiddenObject->Get<Sprite>().picture.Name();
        EXPECT_EQ(pictures[i]->Get<Sprite>().picture.Name(), name);
        EXPECT_TRUE(pictures[i]->grey);
        things.insert(name);
    }
    EXPECT_THAT(things, SizeIs(places.size())) << "a thing is hidden twice";

    // An empty place opens and shuts, and hides nothing.
    const Ref<ChristmasGameHiddenObject> empty = EmptyPlaces().front();
    driver->TakeHeard();
    Tap(empty->object().name);
    Wait(0.2f);
    EXPECT_TRUE(empty->animator->IsIn("open"));
    Wait(3);
    EXPECT_FALSE(empty->hiddenObject->IsActive());

    // A tap on an unfound picture asks for its thing and leaves it grey.
    Tap(*pictures[2]);
    EXPECT_TRUE(HasHeard(places[2]->data->findClipName));
    AwaitQuiet();
    EXPECT_TRUE(pictures[2]->grey);

    Object& first = Reveal(places[0]);
    driver->TakeHeard();
    Drag(first, *pictures[1]);
    EXPECT_TRUE(HasHeard(game.incorrectSound.Name()));
    Drag(first, *game.santa->Parent());
    EXPECT_TRUE(first.IsActive());
    Drag(first, *pictures[0]);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(pictures[0]->grey);
    AwaitQuiet();
    // An emptied place only opens and shuts again.
    Wait(places[0]->animationLength);
    driver->TakeHeard();
    Tap(places[0]->object().name);
    Wait(0.1f);
    EXPECT_TRUE(places[0]->animator->IsIn("open"));
    Wait(1);
    EXPECT_FALSE(HasHeard(places[0]->data->foundClipName));
    EXPECT_FALSE(first.IsActive());

    for (std::size_t i = 1; i < 3; ++i) {
        Drag(Reveal(places[i]), *pictures[i]);
        AwaitQuiet();
        EXPECT_EQ(game.FoundCount(), static_cast<int>(i) + 1);
        if (game.FoundCount() == game.SantaRound()) {
            EXPECT_FALSE(game.santa->IsActive());
            Await("the visitor", [&] { return game.santa->IsActive(); });
            EXPECT_TRUE(HasHeard("hidden/knock"));
        }
    }
    // Out together, both of the last two can be dragged.
    Object& fourth = Reveal(places[3]);
    Object& fifth = Reveal(places[4]);
    Drag(fourth, *pictures[3]);
    if (game.SantaRound() == 4) Await("the visitor", [&] { return game.santa->IsActive(); });
    Wait(1.5f);
    Drag(fifth, *pictures[4]);
    EXPECT_FALSE(fifth.IsActive());
    EXPECT_TRUE(std::ranges::none_of(pictures, [](const Ref<Object>& p) { return p->grey; }));
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
    ASSERT_THAT(play->rounds, SizeIs(1));
    EXPECT_EQ(play->rounds[0].correctAnswersCount, ChristmasGameManager::OBJECTS_TO_FIND);
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, HiddenObjectsTile,
                         testing::Values(Tongue{"English", "en", "winter"}, Tongue{"Poland", "pl", "winter"},
                                         Tongue{"Latvia", "lv", "winter"}, Tongue{"Hindi", "ta", "lights"},
                                         Tongue{"Hindi", "hi", "lights"}),
                         [](const auto& info) {
                             return fmt::format("{}_{}", info.param.edition, info.param.code);
                         });

// Plays the room of a changed scene in place of the tile's own.
void ReplaceScene(Driver& driver, const std::function<void(ChristmasGameManager&)>& change) {
    Scenes().Register("HiddenObjectsChanged", [change](Scene& scene) {
        BuildHiddenScene(scene);
        change(scene.root.FindChild("game")->Get<ChristmasGameManager>());
    });
    for (GameSettings* game : driver.Games()) {
        if (game->productId == "hidden_objects") game->sceneName = "HiddenObjectsChanged";
    }
}

struct Unwinnable {
    const char* what;
    std::function<void(ChristmasGameManager&)> change;
};

struct HiddenObjectsUnwinnable : HiddenObjects, testing::WithParamInterface<Unwinnable> {};

// A room that cannot hide a thing for each picture is never played: the child is sent back to the menu.
TEST_P(HiddenObjectsUnwinnable, GoesBackToTheMenuUnplayed) {
    Start();
    ReplaceScene(*driver, GetParam().change);
    Open("hidden_objects");
    Tap("DownloadFailedOk");
    EXPECT_EQ(Game().sessionCounter, 0);
    EXPECT_TRUE(log.Holds("the room hides"));
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, HiddenObjectsUnwinnable,
    testing::Values(Unwinnable{"FourPlaces",
                               [](ChristmasGameManager& game) { game.hiddenObjectHolders.resize(4); }},
                    Unwinnable{"FourThings", [](ChristmasGameManager& game) { game.objectData.resize(4); }},
                    // Two things may go only where a third is put first.
                    Unwinnable{"PlacesForbidden",
                               [](ChristmasGameManager& game) {
                                   game.objectData.resize(5);
                                   auto allButFirst = game.hiddenObjectHolders;
                                   allButFirst.erase(allButFirst.begin());
                                   for (int i = 0; i < 2; ++i)
                                       game.objectData[i].forbiddenHidingPlaces = allButFirst;
                               }}),
    [](const auto& info) { return std::string(info.param.what); });

// With exactly as many things as pictures, each of them is hidden.
TEST_F(HiddenObjects, FiveThingsAreAllHidden) {
    Start();
    ReplaceScene(*driver, [](ChristmasGameManager& game) {
        game.objectData.resize(5);
        for (HiddenObjectData& thing : game.objectData) thing.forbiddenHidingPlaces.clear();
    });
    for (int play = 0; play < 3; ++play) {
        Open("hidden_objects");
        AwaitRoom();
        std::set<std::string> hidden;
        for (const auto& place : Game().ActiveHidingPlaces()) hidden.insert(place->data->image.Name());
        EXPECT_THAT(hidden, SizeIs(5));
        LeaveGame();
    }
}

// A pack that lacks a thing's line leaves the game unplayed, with the download failure notice.
TEST_F(HiddenObjects, APackThatLacksAThingsLineGoesBackToTheMenuUnplayed) {
    StartWithChild("Hindi", "kn");
    ReplaceScene(*driver,
                 [](ChristmasGameManager& game) { game.objectData.back().foundClipName = "48.nothing"; });
    Open("hidden_objects");
    Tap("DownloadFailedOk");
    EXPECT_EQ(Game().sessionCounter, 0);
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// A second play from the restart button skips the introduction.
TEST_F(HiddenObjects, ARestartSkipsTheIntroduction) {
    auto& game = Open<ChristmasGameManager>("hidden_objects");
    AwaitRoom();
    EXPECT_TRUE(HasHeard("48.intro"));
    game.DevToolEndGame();
    AwaitEndScreen();
    driver->TakeHeard();
    Tap("restart");
    Await("the round", [&] { return HasHeard("48.2"); });
    EXPECT_FALSE(HasHeard("48.intro"));
}

// A thing out of a cupboard stands in its open doorway, inside its edges, until it is taken; meanwhile a
// tap there is the thing's, and the cupboard shuts once it is empty.
TEST_F(HiddenObjects, ACupboardStaysOpenAroundItsThingUntilItIsTaken) {
    Open("hidden_objects");
    AwaitRoom();
    const auto& places = Game().ActiveHidingPlaces();
    const auto door = std::ranges::find_if(places, [](const auto& place) { return place->doResize; });
    ASSERT_NE(door, places.end()) << "every thing is in a drawer";
    const Ref<ChristmasGameHiddenObject> place = *door;
    Object& thing = Reveal(place);
    Wait(5);  // Longer than a cupboard stays open by itself.
    EXPECT_FALSE(place->animator->IsIn("closed"));
    const Rect doorway = place->object().GetScene().camera.ToScreen() * place->object().WorldBounds();
    EXPECT_FALSE(CanPress(place->object().name));
    const std::vector<Seen> pictures = Sight::Take().pictures;
    const auto drawn =
        std::ranges::find_if(pictures, [&](const Seen& seen) { return seen.object.Get() == &thing; });
    ASSERT_NE(drawn, pictures.end());
    EXPECT_TRUE(doorway.Contains(drawn->rect)) << "the thing overhangs its doorway";

    const auto sidebar =
        std::ranges::find(Game().ActiveHidingPlaces(), place) - Game().ActiveHidingPlaces().begin();
    Drag(thing, *Game().sidebarObjectHolders[sidebar]);
    Await(
        "the cupboard to shut", [&] { return place->animator->IsIn("closed"); }, 2);
    EXPECT_TRUE(CanPress(place->object().name));
}

}  // namespace
