/*
 * Drives finger input through a running engine and checks what buttons, scroll views, trigger
 * areas and drop zones make of it. Input is queued first and takes effect when a frame is stepped,
 * so the helpers pair the two. Handlers append short marks to one shared string in the order they
 * fire, so a single comparison covers both which callbacks ran and in what order.
 */
#include "engine/input/Collider.h"
#include "framework/drag/DragAndDrop.h"
#include "framework/kit/Kit.h"
#include "support/EngineTest.h"

using namespace Kuvo;

namespace {

struct PointerTest : EngineTest {
    void Press(Vec2 world, int finger = 0) {
        Input().QueueDown(finger, Pixel(world));
        Step();
    }
    void MoveTo(Vec2 world, int finger = 0) {
        Input().QueueMove(finger, Pixel(world));
        Step();
    }
    void Lift(int finger = 0) {
        Input().QueueUp(finger);
        Step();
    }
    // Spreads the way over ten moves, one frame apiece: from {} to {90, 0} the finger advances 9
    // units a frame. With equal ends it is a press held still for ten frames.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        for (int i = 1; i <= 10; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / 10));
        Lift();
    }
    // A press adds 'v', a release '^' and a click the button's own letter, so a full tap on 'a'
    // reads "v^a" and a press that ends without a click reads "v^".
    Button& AddButton(Object& parent, char name, const Placement& placement) {
        auto& button = parent.AddChild({name}, placement).Add<Button>();
        button.onDown.Add([this] { notes += 'v'; });
        button.onUp.Add([this] { notes += '^'; });
        button.onClick.Add([this, name] { notes += name; });
        return button;
    }
    // Empties the string as it reads it, so the next check sees just what happened since.
    std::string Taken() { return std::exchange(notes, {}); }

    std::string notes;
};

TEST_F(PointerTest, TheShortestTapSpansAFrameAndGoesToWhatIsOnTop) {
    AddButton(root, 'a', {.size = {50, 50}, .layer = Layer::Hud});
    AddButton(root, 'b', {.size = {50, 50}, .order = 9});
    // Both events are queued before one frame, yet the release is held over to the second Step.
    // The order of 9 on 'b' does not lift it above 'a', whose layer counts first.
    Input().QueueDown(0, Pixel({}));
    Input().QueueUp(0);
    Step();
    EXPECT_TRUE(Input().WasPressed() && Input().IsHeld());
    EXPECT_EQ(Taken(), "v");
    Step();
    EXPECT_EQ(Taken(), "^a");

    Drag({}, {90, 0});
    EXPECT_EQ(Taken(), "v^");
}

TEST_F(PointerTest, FingersAreTrackedApartAndAPauseLiftsThemWithoutAClick) {
    AddButton(root, 'a', {.at = {-50, 0}, .size = {50, 50}});
    AddButton(root, 'b', {.at = {50, 0}, .size = {50, 50}});
    Press({-50, 0}, 1);
    Press({50, 0}, 2);
    Lift(2);
    EXPECT_EQ(Taken(), "vv^b");
    // Pausing lifts finger 1, which is still down on 'a', and gives '^' without a click. The later
    // Lift(1) then finds nothing held and adds no second mark.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Lift(1);
    EXPECT_EQ(Taken(), "^");
}

TEST_F(PointerTest, ADragFromAButtonGoesToTheScrollViewOfItsAxis) {
    ScrollView& across = Kit::Scroller(root, "across", {.size = {100, 100}}, ScrollView::Horizontal);
    ScrollView& down = Kit::Scroller(*across.content, "down", {.size = {300, 100}}, ScrollView::Vertical);
    AddButton(*down.content, 'a', {.size = {300, 400}});
    Step(2);

    // Mostly sideways, 40 against 4, so the outer view takes it although the press began on a
    // button inside the inner one. The next drag is mostly upright and goes to the inner view.
    Drag({20, 0}, {-20, 4});
    EXPECT_GE(across.Offset(), 40);
    EXPECT_EQ(down.Offset(), 0);
    Drag({0, -20}, {3, 20});
    Wait(5);
    EXPECT_GT(down.Offset(), 60) << "it glides on";
    EXPECT_EQ(Taken(), "v^v^");

    Drag({0, 0}, {2, 2});
    // The view reaches 50 units from its centre, so a press at 70 misses the button, though that
    // is 300 wide.
    Drag({70, 0}, {70, 0});
    EXPECT_EQ(Taken(), "v^a") << "a wobble is a tap, and what the mask hides is out of reach";
}

TEST_F(PointerTest, TriggersEnterOnMovingAndAgainOnActivation) {
    struct Sensor : Component, TriggerHandler {
        explicit Sensor(std::string& notes) : notes(notes) {}
        void OnTriggerEnter(Collider&) override { notes += '('; }
        void OnTriggerStay(Collider&) override { notes += '-'; }
        void OnTriggerExit(Collider&) override { notes += ')'; }
        std::string& notes;
    };
    root.AddChild("sensor", {.size = {100, 4}}).Add<Collider>().object().Add<Sensor>(notes);
    // At y 60 and 100 tall it spans 10 to 110, clear of the sensor's -2 to 2. Moved to the origin
    // it gives "(" and then "-", hiding it gives ")" and showing it "(" again.
    Object& visitor = root.AddChild("visitor", {.at = {0, 60}, .size = {4, 100}}).Add<Collider>().object();
    Step();
    visitor.position = {};
    Step(2);
    visitor.SetActive(false);
    Step();
    visitor.SetActive(true);
    Step();
    EXPECT_EQ(notes, "(-)(");
}

TEST_F(PointerTest, AThingSlidesIntoItsOwnZoneAndBackFromAnyOther) {
    auto& thing = root.AddChild("thing", {.size = {20, 20}}).Add<Collider>().object().Add<DragAndDrop>();
    const auto addZone = [&](Vec2 at) -> DropZone& {
        return root.AddChild("zone", {.at = at, .size = {30, 30}}).Add<Collider>().object().Add<DropZone>();
    };
    addZone({80, 0}).correctObjects = {thing.object()};
    // This zone lists no correct object, so letting go over it counts as a wrong answer.
    addZone({80, 40});
    DragAndDrop::releaseEvent.Add(&root, [&](DragAndDrop&) { notes += "release "; });
    DragAndDrop::incorrectAnswerEvent.Add(&root, [&] { notes += "wrong "; });
    DragAndDrop::dropEvent.Add(&root, [&](DragAndDrop&, DropZone&) { notes += "drop "; });

    Drag({}, {80, 0});
    EXPECT_EQ(thing.object().position, Vec2()) << "not before Enable";
    thing.Enable();
    const struct {
        Vec2 letGoAt;
        const char* events;
        Vec2 restsAt;
    } cases[] = {{{-60, 0}, "release ", {}}, {{80, 50}, "release wrong ", {}}, {{80, 20}, "drop ", {80, 0}}};
    for (const auto& c : cases) {
        Drag({}, c.letGoAt);
        Wait(0.6f);
        // Notes are not cleared after the drag made before Enable, so the first case also proves
        // that it raised no event.
        EXPECT_EQ(Taken(), c.events);
        EXPECT_EQ(thing.object().position, c.restsAt);
    }
}

}  // namespace
