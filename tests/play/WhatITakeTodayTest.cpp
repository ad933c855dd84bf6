#include "games/world/whatitake/WhatITakeTodayGameManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Manager = WhatITakeTodayGameManager;

struct Outings : PlayTest {
    Manager& Game() const { return Running<Manager>(); }

    void AwaitOutingScreen() {
        Await("the outing screen", [&] {
            const Manager& game = Game();
            return game.CanPlay() && game.categorySelectionObject->IsActiveInTree() &&
                   std::ranges::all_of(game.categoryIcons,
                                       [](const auto& icon) { return icon->isClickable; });
        });
    }

    std::vector<Ref<DraggableItem>> Things() const { return Game().itemSpawner->spawnedItems; }

    // Chooses an outing and waits until every one of its things can be dragged.
    void Choose(const std::string& outing) {
        Tap(outing);
        Await("the things", [&] {
            const auto things = Things();
            return Game().CanPlay() && !things.empty() &&
                   std::ranges::all_of(things, [](const auto& thing) { return thing->isClickable; });
        });
    }

    void Pack(const Ref<DraggableItem>& thing) {
        driver->Drag(PixelOf(thing->object()), PixelOf(*Game().backpack));
        Wait(0.5f);
    }

    // Puts the knob at a number by a tap on the bar.
    void Count(int number) {
        const NumberBar& bar = *Game().numberScrollbar;
        const Vec2 from = PixelOf(*bar.left), to = PixelOf(*bar.right);
        driver->Tap(Lerp(from, to, static_cast<float>(number) / NumberBar::STEPS));
        EXPECT_EQ(bar.Number(), number);
    }

    void HoldBack() { driver->Hold(Target("back").Center(), 0.6f); }

    // Packs `count` things, opens the bar, and answers `wrong` before the true count.
    void PackAndCount(const std::string& outing, int count, std::optional<int> wrong = {}) {
        Choose(outing);
        for (int i = 0; i < count; ++i) Pack(Things()[i]);
        EXPECT_EQ(Game().ItemsInBag(), count);
        Tap("finish");
        Await("the number bar", [&] { return Game().scrollBarContainer->IsActiveInTree(); });
        if (wrong) {
            Count(*wrong);
            Tap("finish");
            EXPECT_EQ(Game().CurrentCategory(), outing) << "a wrong count leaves the outing open";
        }
        Count(count);
        Tap("finish");
        EXPECT_TRUE(Game().CompletedCategories().contains(outing));
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct OutingTile : Outings, testing::WithParamInterface<Tongue> {};

TEST_P(OutingTile, EveryOutingIsPackedAndCountedByTouch) {
    const Tongue tongue = GetParam();
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps("what_i_take_today");
    AwaitOutingScreen();

    PackAndCount("Birthday", 2, 3);
    // Once the count is right nothing left outside the bag can be taken.
    const Ref<DraggableItem> leftOut = Things().back();
    driver->Drag(PixelOf(leftOut->object()), PixelOf(*Game().backpack));
    EXPECT_FALSE(leftOut->IsTaken());
    AwaitOutingScreen();
    EXPECT_TRUE(HasHeard("whatitake.next"));

    // Leaving an outing half packed keeps it open, and the next try counts afresh: here none at all.
    Choose("Beach");
    Pack(Things()[0]);
    HoldBack();
    AwaitOutingScreen();
    EXPECT_TRUE(Game().CurrentCategory().empty());
    PackAndCount("Beach", 0);

    // Back during the pause after a right count is the way to the outings, and the pause ends nothing later.
    Wait(1);
    HoldBack();
    AwaitOutingScreen();
    EXPECT_FALSE(Shell().dimmer->IsActiveInTree());
    Choose("Picnic");
    Wait(Manager::BACK_TO_CATEGORIES_DELAY);
    EXPECT_EQ(Game().CurrentCategory(), "Picnic") << "the earlier pause has not cut this outing short";
    for (int i = 0; i < 3; ++i) Pack(Things()[i]);
    Tap("finish");
    Count(3);
    Tap("finish");
    AwaitOutingScreen();

    // An outing already done takes no tap.
    Tap(Game().categoryIcons[2]->object());
    EXPECT_TRUE(Game().CurrentCategory().empty());

    PackAndCount("Shop", 8);
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(4)) << "every completed outing is a round";
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 1);
    EXPECT_EQ(play->rounds[1].incorrectAnswersCount, 0);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre("2")) << "the true count is the wrong answer";
}

INSTANTIATE_TEST_SUITE_P(Editions, OutingTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Ukraine", "uk"},
                                         Tongue{"Hindi", "gu"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// The bar's value runs from 1 at nought to 0 at ten, and a value between steps counts as the step above it.
TEST_F(Outings, TheBarReadsItsValueAsTheNumberBelowIt) {
    Start();
    Open<Manager>("what_i_take_today");
    NumberBar& bar = *Game().numberScrollbar;
    const std::pair<float, int> cases[] = {{1, 0},    {0, 10},   {0.95f, 0}, {0.05f, 9},
                                           {0.1f, 9}, {0.3f, 7}, {0.7f, 3}};
    for (const auto [value, number] : cases) {
        bar.SetValue(value);
        EXPECT_EQ(bar.Number(), number) << value;
    }
}

// A finished outing's picture fades and its mark stays bright beside it.
TEST_F(Outings, AFinishedOutingFadesItsPictureAndNotItsMark) {
    StartWithChild("Ukraine", "uk");
    OpenByTaps("what_i_take_today");
    AwaitOutingScreen();
    PackAndCount("Birthday", 1);
    AwaitOutingScreen();
    const auto seenAlpha = [](const Object* object) {
        float alpha = 1;
        for (; object; object = object->Parent()) alpha *= object->alpha;
        return alpha;
    };
    const WhatITakeTodayCategoryIcon& done = *Game().categoryIcons[0];
    ASSERT_TRUE(done.completedMark->IsActiveInTree());
    EXPECT_EQ(seenAlpha(done.completedMark.Get()), 1);
    EXPECT_LT(seenAlpha(done.picture.Get()), 0.5f);
}

}  // namespace
