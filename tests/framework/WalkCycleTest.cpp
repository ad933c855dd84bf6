/*
 * Walks a nine-part figure through simulated time and checks when it walks, when it is stopping
 * and where its parts end up. A walk's length is rounded to whole periods of the step wave, then a
 * second of easing follows. Each test takes one step before it gives an order or starts to wait.
 */
#include "framework/mascot/KuvoWalkAnimation.h"
#include "support/EngineTest.h"

namespace {

constexpr float PERIOD = 2 * PI / 4;  // Of the step wave at the default speed.

struct WalkCycle : EngineTest {
    // Initialised after the base class, whose root MakeWalker needs.
    KuvoWalkAnimation& walk = MakeWalker();

    // A figure of plain parts, some of them turned at rest as the drawing would have them.
    KuvoWalkAnimation& MakeWalker() {
        Object& figure = root.AddChild("figure");
        auto& walker = figure.Add<KuvoWalkAnimation>();
        // The explicit pair in the first entry sets the type that the braces after it are read as.
        for (auto [slot, name] : {std::pair{&walker.body, "body"},
                                  {&walker.leftLeg, "left leg"},
                                  {&walker.rightLeg, "right leg"},
                                  {&walker.leftHand, "left hand"},
                                  {&walker.rightHand, "right hand"},
                                  {&walker.hair, "hair"},
                                  {&walker.leftEar, "left ear"},
                                  {&walker.rightEar, "right ear"},
                                  {&walker.tail, "tail"}})
            *slot = figure.AddChild(name, {.at = {3, -2}});
        // Set before the first step, as part of the pose at rest: the last test expects -82 and 4
        // to come back, not 0.
        walker.rightHand->rotation = -82;
        walker.leftLeg->rotation = 4;
        return walker;
    }
};

TEST_F(WalkCycle, RoundsEachWalkToWholeStepsWithHalvesToEven) {
    Step();
    const struct {
        float periods;
        float expected;
    } cases[] = {{0.5f, 0}, {0.3f, 0}, {2.5f, 2}, {3.5f, 4}, {5 / PERIOD, 3}, {2.6f, 3}};
    // No step runs between the cases. After a walk rounded to 0 a step would begin the stop, and
    // the next StartWalking would be ignored. The case of 5 seconds is 5 / 1.571 = 3.18 periods,
    // so 3.
    for (const auto& [periods, expected] : cases) {
        walk.StartWalking(periods * PERIOD);
        EXPECT_NEAR(walk.WalkingTime(), expected * PERIOD, 1e-4f) << periods;
    }
}

TEST_F(WalkCycle, AWalkOfNoStepsBeginsToStopOnTheNextFrame) {
    Step();
    walk.StartWalking(0.4f * PERIOD);
    Step();
    EXPECT_TRUE(walk.IsStopping());
    walk.StartWalking(5);  // Ignored while stopping.
    EXPECT_EQ(walk.WalkingTime(), 0);
}

TEST_F(WalkCycle, WalksWithoutEndUntilToldToStop) {
    Step();
    // No walk was asked for: the figure sets off by itself and has no end time.
    Wait(20);
    EXPECT_TRUE(walk.IsWalking());
    EXPECT_FALSE(walk.IsStopping());
    EXPECT_NE(walk.leftLeg->position, Vec2(3, -2));
    walk.StopWalking();
    Step();
    EXPECT_TRUE(walk.IsStopping());
}

// Legs and hands ease back to where they rest within a second; body, hair, ears and tail keep their swing.
TEST_F(WalkCycle, LegsAndHandsComeToRestOneSecondAfterTheWalk) {
    Step();
    walk.StartWalking(5);
    // Five seconds round to 3 periods, 4.71 s. This wait ends at 4.61 s, the next at 4.81 s, just
    // past the end, and the last at 5.81 s, when the second of easing is over.
    Wait(3 * PERIOD - 0.1f);
    EXPECT_TRUE(walk.IsWalking());
    EXPECT_FALSE(walk.IsStopping());
    EXPECT_NE(walk.rightHand->rotation, -82);
    Wait(0.2f);
    EXPECT_TRUE(walk.IsStopping());
    Wait(1);
    EXPECT_FALSE(walk.IsWalking());
    EXPECT_FALSE(walk.IsStopping());
    for (const Ref<Object>& part : {walk.leftLeg, walk.rightLeg, walk.leftHand, walk.rightHand})
        EXPECT_NEAR(Distance(part->position, {3, -2}), 0, 1e-4f) << part->name;
    EXPECT_NEAR(walk.leftLeg->rotation, 4, 1e-3f);
    EXPECT_NEAR(walk.rightLeg->rotation, 0, 1e-3f);
    EXPECT_NEAR(walk.leftHand->rotation, 0, 1e-3f);
    EXPECT_NEAR(walk.rightHand->rotation, -82, 1e-3f);
    const float tail = walk.tail->rotation;
    Wait(0.5f);
    EXPECT_EQ(walk.tail->rotation, tail);
}

}  // namespace
