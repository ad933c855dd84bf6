#include "engine/scene/World.h"
#include "games/logic/sorting/SortingManagerKana.h"
#include "games/logic/sorting/SortingScene.h"
#include "localization/I18n.h"
#include "play/SortingPlay.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int ROUNDS = 5;
constexpr int MISTAKE_ROUND = 2;

// Plays by the pictures on the board, dragging each to the field of its kind.
struct Sorting : SortingPlay {
    SortingManagerKana& Game() const { return Running<SortingManagerKana>(); }
    SortingCategoryField& Field(int i) const { return *Game().categoryFields.at(i); }

    // The round's six things, once they have landed on their tiles and the child may drag them.
    std::vector<Ref<Object>> AwaitThings(int round) {
        std::vector<Ref<Object>> things;
        Await("the round's things", [&] {
            things = Game().roundContainer->currentTiles;
            const bool landed = std::ranges::all_of(things, [](const Ref<Object>& t) {
                return t && t->position == Vec2{} && t->Parent()->name.starts_with("tile");
            });
            return Game().sessionCounter == round && Game().canPlay && things.size() == 6 && landed;
        });
        return things;
    }

    void DragInto(const Object& thing, int field) {
        driver->Drag(Target(thing.name).Center(), PixelOf(Field(field).object()));
        Wait(0.7f);
    }

    // The field that holds the kind, or an empty one for a kind that has none yet.
    int FieldFor(const std::string& kind) const {
        if (Field(0).object().tag == kind) return 0;
        if (Field(1).object().tag == kind) return 1;
        return Field(0).object().tag == SortingCategoryField::EMPTY_TAG ? 0 : 1;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct SortingTile : Sorting, testing::WithParamInterface<Tongue> {};

// Five rounds by dragging alone; in the second a thing is first dropped on the field of the other kind.
TEST_P(SortingTile, IsSortedByTouchAndFilesEachRefusedDrop) {
    const bool files = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("sorting");
    EXPECT_TRUE(HasHeard("sorting.intro"));
    std::vector<int> mistakes;
    std::vector<std::string> missed;
    for (int round = 1; round <= ROUNDS; ++round) {
        std::vector<Ref<Object>> things = AwaitThings(round);
        EXPECT_EQ(std::ranges::count(things, "One", [](const Ref<Object>& t) { return t->tag; }), 3);
        std::ranges::stable_partition(things, [](const Ref<Object>& t) { return t->tag == "One"; });
        std::swap(things[1], things[3]);  // One, Two, One, ...: both fields take a kind early.
        int refused = 0;
        for (const Ref<Object>& thing : things) {
            const std::string name = thing->name, kind = thing->tag;
            if (round == MISTAKE_ROUND && refused == 0 &&
                Field(1 - FieldFor(kind)).object().tag != "Redundant") {
                driver->TakeHeard();
                DragInto(*thing, 1 - FieldFor(kind));
                EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"))
                    << "the sound of a mistake, or its word from a pack";
                EXPECT_TRUE(Target(name).object->Parent()->name.starts_with("tile")) << "flies back";
                missed.push_back(Game().CurrentGroup()->groupCategoryName);
                ++refused;
            }
            const int field = FieldFor(kind);
            const std::size_t held = Field(field).objects.size();
            DragInto(*Target(name).object, field);
            ASSERT_EQ(Field(field).objects.size(), held + 1) << name << " into field " << field;
        }
        mistakes.push_back(refused);
        const std::string groupClip = Game().CurrentGroup()->groupClip.Name();
        AwaitProgress(round, ROUNDS);
        EXPECT_TRUE(HasHeard(groupClip) || HasHeard(groupClip + ".reverse")) << groupClip;
    }
    ASSERT_THAT(missed, SizeIs(1));
    AwaitEndScreen();
    EXPECT_FALSE(Game().backGroundToHideInTheEnd->IsActive());
    for (const Ref<Object>& thing : Game().roundContainer->currentTiles)
        EXPECT_TRUE(thing && thing->Parent()->name.starts_with("place")) << "no round after the last";
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    LeaveGame();
    if (!files) return;

    ExpectFiled(mistakes, missed, 6);
}

INSTANTIATE_TEST_SUITE_P(Editions, SortingTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Poland", "pl"},
                                         Tongue{"Hindi", "ta"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// A field judges what lies over it when the finger lifts, whatever crossed it on the way there.
TEST_F(Sorting, AFieldTakesWhatIsLetGoOverItAndTheBorderSendsAThingHome) {
    Open("sorting");
    std::vector<Ref<Object>> things = AwaitThings(1);
    const Vec2 one = PixelOf(Field(0).object()), two = PixelOf(Field(1).object());

    // Across field one to field two: only field two takes it.
    const std::string kind = things[0]->tag;
    const Picture picture = things[0]->Get<SortingObjectBehaviour>().ObjImage->Get<Sprite>().picture;
    const auto hinted = [&](int field) {
        std::vector<std::string> seen;
        for (const Ref<Sprite>& hint : Field(field).hints)
            seen.push_back(hint->object().IsActiveInTree() ? hint->picture.Name() : "");
        return seen;
    };
    EXPECT_THAT(hinted(1), testing::Each(""));
    driver->Down(Target(things[0]->name).Center());
    for (const Vec2 at : {one, one + Vec2{0, 40}, two}) {
        driver->Move(at);
        Wait(0.1f);
    }
    driver->Up();
    Wait(0.7f);
    EXPECT_THAT(Field(0).objects, IsEmpty());
    ASSERT_THAT(Field(1).objects, SizeIs(1));
    EXPECT_EQ(Field(1).object().tag, kind);
    EXPECT_THAT(hinted(1), testing::ElementsAre("", picture.Name(), picture.Name()))
        << "the places still empty show faintly what the field takes";
    EXPECT_THAT(hinted(0), testing::Each(""));

    // One of the same kind is refused even by the empty field, since the other field holds its kind.
    const auto same = std::ranges::find_if(things, [&](const Ref<Object>& t) { return t && t->tag == kind; });
    ASSERT_NE(same, things.end());
    const std::string twin = (*same)->name;
    driver->TakeHeard();
    driver->Drag(Target(twin).Center(), one);
    Wait(0.7f);
    EXPECT_TRUE(HasHeard("ui/wrong"));
    EXPECT_THAT(Field(0).objects, IsEmpty());
    EXPECT_EQ(Field(0).object().tag, SortingCategoryField::EMPTY_TAG);
    EXPECT_TRUE(Target(twin).object->Parent()->name.starts_with("tile"));
    driver->Drag(Target(twin).Center(), two);
    Wait(0.7f);
    EXPECT_THAT(Field(1).objects, SizeIs(2));
    EXPECT_THAT(hinted(1), testing::ElementsAre("", "", picture.Name()));

    // Let go at the screen's edge, a thing flies back to its tile; let go on the board, it stays there.
    const auto other =
        std::ranges::find_if(things, [&](const Ref<Object>& t) { return t && t->tag != kind; });
    ASSERT_NE(other, things.end());
    const std::string name = (*other)->name;
    driver->Drag(Target(name).Center(), {Scenes().screenSize.x / 2, 2});
    Wait(2);
    EXPECT_TRUE(Target(name).object->Parent()->name.starts_with("tile"));
    EXPECT_EQ(Target(name).object->position, Vec2{});
    const Vec2 board = PixelOf(*Game().roundContainer->tiles[4]) + Vec2{0, 60};
    driver->Drag(Target(name).Center(), board);
    Wait(1);
    EXPECT_NEAR(Target(name).Center().x, board.x, 4);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// With no group that can fill both fields the game does not begin; with some, only those are drawn.
TEST_F(Sorting, DrawsOnlyGroupsThatFillBothFieldsAndGivesUpWithoutOne) {
    Start();
    for (const bool anyPlayable : {true, false}) {
        const std::string scene = anyPlayable ? "SortingSome" : "SortingNone";
        Scenes().Register(scene, [anyPlayable](Scene& built) {
            BuildSortingScene(built);
            auto& game = *built.root.FindBelow<SortingManagerKana>();
            for (std::size_t i = anyPlayable ? 1 : 0; i < game.groups.size(); ++i)
                game.groups[i].secondObjectGroup.objects.resize(2);
        });
        for (GameSettings* game : driver->Games()) {
            if (game->productId == "sorting") game->sceneName = scene;
        }
        Open("sorting");
        if (anyPlayable) {
            for (int round = 1; round <= 2; ++round) {
                AwaitThings(round);
                EXPECT_EQ(Game().CurrentGroup(), &Game().groups[0]);
                Game().DevToolEndSession();
            }
            EXPECT_THAT(log.TakeProblems(), IsEmpty());
            Shell().ReturnToMenu();
        } else {
            Tap("DownloadFailedOk");
            Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
            EXPECT_TRUE(log.Holds("no group has 3 things of each kind"));
            EXPECT_THAT(log.TakeProblems(), IsEmpty());
        }
    }
}

}  // namespace
