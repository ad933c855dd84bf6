/*
 * Plays finger drags and passing time against a carousel, a swipe menu and a box that fits its
 * text, then reads the state they settle in. Nothing changes between steps, so each test steps or
 * waits before it looks.
 */
#include "framework/kit/Kit.h"
#include "framework/ui/SwipeMenu.h"
#include "framework/ui/TextSizer.h"
#include "framework/ui/UIImageSwapperWithPagination.h"
#include "support/EngineTest.h"

namespace {

struct UiBehaviours : EngineTest {
    void Drag(Vec2 from, Vec2 to) {
        Input().QueueDown(0, Pixel(from));
        Step();
        Input().QueueMove(0, Pixel(to));
        // The finger rests at the far end for thirty steps before it lifts, so the release is not
        // a flick.
        Step(30);
        Input().QueueUp(0);
        Step();
    }
};

TEST_F(UiBehaviours, ACarouselTurnsOnALongDragAndByItselfEvenWithOnePage) {
    const Picture cow("emoji/cow");
    auto& carousel = UIImageSwapperWithPagination::Build(root, {.size = {100, 100}}, {cow, cow, cow});
    Step();
    // Fifteen units must not turn a carousel 100 wide and twenty-five must, so the threshold lies
    // between them.
    Drag({}, {-15, 0});
    EXPECT_EQ(carousel.CurrentPage(), 0);
    Drag({}, {-25, 0});
    EXPECT_EQ(carousel.CurrentPage(), 1);
    Wait(10);
    EXPECT_EQ(carousel.CurrentPage(), 0);

    carousel.Init({cow});
    Drag({}, {-40, 0});
    // With one page the drag and the timed turn both have nowhere to go, and the index must stay
    // 0.
    Wait(11);
    EXPECT_EQ(carousel.CurrentPage(), 0);
}

TEST_F(UiBehaviours, ASwipeMenusButtonsRestAfterAScroll) {
    ScrollView& list = Kit::Scroller(root, "list", {.size = {100, 50}}, ScrollView::Horizontal);
    auto& menu = list.content->Add<SwipeMenu>(list);
    for (int i = 0; i < 3; ++i) Kit::Card(*list.content, "card", {.size = {100, 50}});
    Step(2);
    Drag({45, 0}, {-45, 0});
    const Button& button = list.content->Child(1).Get<Button>();
    EXPECT_FALSE(button.interactable);
    Wait(1);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(menu.NearestPage(), 1);
    EXPECT_NEAR(list.content->Child(0).scale.x, 0.8f, 0.01f);
}

TEST_F(UiBehaviours, ABoxGrowsWithItsTextUpToItsLimitAndThenWraps) {
    Object& box = root.AddChild("box");
    Text& text = Kit::Label(box, "Hi", {});
    box.Add<TextSizer>(text).MaxSize.x = 60;
    Step();
    // A copy, because the sizer changes the box itself on the next step.
    const Vec2 small = box.size;
    text.text = "Hello there, all of you out there";
    Step();
    EXPECT_TRUE(box.size.x > small.x && box.size.x <= 60);
    EXPECT_GE(box.size.y, 2 * small.y);
}

}  // namespace
