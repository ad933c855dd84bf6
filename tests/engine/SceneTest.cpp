/*
 * Checks the engine's life cycle rules: when components are created, enabled, updated and
 * destroyed, how scenes load and rest, how routines end, and how camera and animator behave. Most
 * tests hang a component on an object that writes its callbacks into a string owned by the
 * fixture, then compare the whole string, so a missing, repeated or misplaced callback fails.
 * Setup marks are often taken out first, to leave just the steps under test.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Notes its life cycle as "<name>.<step> ".
class Witness final : public Component {
public:
    explicit Witness(std::string& notes) : notes(notes) {}

    int field = 0;
    int updates = 0;
    int fixedUpdates = 0;
    std::function<void()> inUpdate;

private:
    void Note(const std::string& step) { notes += object().name + "." + step + " "; }
    // Carries the field's value, to show whether it was set before creation ran.
    void OnCreated() override { Note("created" + std::to_string(field)); }
    void OnEnabled() override { Note("on"); }
    // Carries the update count, so "first0" proves that this ran before the first Update.
    void OnFirstFrame() override { Note("first" + std::to_string(updates)); }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }
    void OnAppQuit() override { Note("quit"); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        if (inUpdate) inUpdate();
    }

    std::string& notes;
};

struct Notes {
    std::string Taken() { return std::exchange(notes, {}); }
    std::string notes;
};

// Bases are destroyed in reverse order, so with Notes first the string outlives the engine fixture
// and anything in it that still writes notes while being torn down.
struct SceneTest : Notes, EngineTest {};

TEST_F(SceneTest, ComponentsAreCreatedOnFirstActivationWithTheirFieldsSet) {
    Object& object = root.AddChild("a", {.active = false});
    object.tag = "wanted";
    object.Add<Witness>(notes).field = 7;
    Step(2);
    EXPECT_EQ(Taken(), "");
    EXPECT_EQ(Scenes().FindWithTag("wanted"), nullptr);

    object.SetActive(true);
    // Both marks are there without a Step, so creation and enabling happen inside SetActive
    // itself.
    EXPECT_EQ(Taken(), "a.created7 a.on ");
    EXPECT_EQ(Scenes().FindWithTag("wanted"), &object);
    object.SetActive(false);
    Step();
    object.SetActive(true);
    Wait(1);
    // The object was hidden again before it saw a frame, so its first frame comes after the second
    // activation, while creation is not repeated.
    EXPECT_EQ(Taken(), "a.off a.on a.first0 ");
    EXPECT_EQ(object.Get<Witness>().updates, 60);
    // Fixed steps run at their own rate, about 50 a second against 60 frames, and need not line up
    // with the frames, hence the tolerance of one.
    EXPECT_NEAR(object.Get<Witness>().fixedUpdates, 50, 1);
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndDisablesEverythingFirst) {
    const Ref<Object> parent = root.AddChild("a");
    auto& witness = parent->Add<Witness>(notes);
    const Ref<Witness> child = parent->AddChild("b").Add<Witness>(notes);
    Step();
    Taken();
    // Destroy is called twice from inside the object's own update. The child is still alive right
    // after, and the marks below show each object disabled and destroyed once, with both disabled
    // before either is destroyed.
    witness.inUpdate = [&] {
        parent->Destroy();
        parent->Destroy();
        EXPECT_TRUE(child);
    };
    Step();
    EXPECT_EQ(Taken(), "a.off b.off a.gone b.gone ");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);

    root.AddChild("c").Add<Witness>(notes);
    Step();
    Taken();
    engine.Quit();
    // Quit runs the whole ending at once, with no further Step.
    EXPECT_EQ(Taken(), "c.quit c.off c.gone ");
}

TEST_F(SceneTest, AHeldSceneCreatesNothingUntilItIsActivated) {
    Scenes().Register("Held", [this](Scene& scene) { scene.root.AddChild("a").Add<Witness>(notes); });
    Scene& scene = Scenes().Load("Held", World::Activation::Held);
    Step(3);
    // Loading stops at 0.9 and stays there however many frames pass, until activation is allowed.
    EXPECT_EQ(scene.Progress(), 0.9f);
    EXPECT_EQ(Taken(), "");
    scene.AllowActivation();
    Step();
    EXPECT_EQ(scene.Progress(), 1);
    EXPECT_EQ(Taken(), "a.created0 a.on a.first0 ");
}

TEST_F(SceneTest, RoutinesDieWhenTheirObjectIsHiddenButNotWhenTheComponentIsDisabled) {
    Object& parent = root.AddChild("parent");
    auto& witness = parent.AddChild("a").Add<Witness>(notes);
    int calls = 0;
    // In 0.35 seconds it fires at about 0.1, 0.2 and 0.3, giving three calls although the
    // component is disabled. Hiding the parent ends it for good, so the last second adds none.
    witness.Every(0.1f, 0.1f, [&] { ++calls; });
    witness.SetEnabled(false);
    Wait(0.35f);
    parent.SetActive(false);
    // A routine begun on a hidden object never starts; had it run, the count would have jumped by
    // 100.
    EXPECT_FALSE(witness.After(0, [&] { calls += 100; }).IsRunning());
    parent.SetActive(true);
    Wait(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(SceneTest, AnExceptionInOneCallbackIsLoggedAndTheOthersStillRun) {
    // Using an empty Ref throws, which makes the first object's update fail before the second one
    // has its turn.
    root.AddChild("a").Add<Witness>(notes).inUpdate = [] { Ref<Object>()->Destroy(); };
    auto& next = root.AddChild("b").Add<Witness>(notes);
    Step();
    EXPECT_EQ(next.updates, 1);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("exception in a")));
}

// Holds routines and nothing else, so that a scene of it alone can rest.
class Quiet final : public Component {};

TEST_F(SceneTest, AStillSceneRestsYetWakesOnTheFrameOfItsRoutineAndForATouch) {
    auto& quiet = root.AddChild("quiet").Add<Quiet>();
    // Each half second from now, once with a component that is never at rest and once without.
    auto framesToWake = [&] {
        std::int64_t woke = -1;
        const std::int64_t from = Time::Frame();
        quiet.After(0.5f, [&] { woke = Time::Frame(); });
        int rested = 0;
        // Forty frames are about 0.67 seconds, enough for the half-second routine to fire within
        // the loop.
        for (int frame = 0; frame < 40; ++frame) {
            engine.Step();
            rested += engine.Rested() ? 1 : 0;
        }
        return std::pair{woke - from, rested};
    };
    Object& busy = root.AddChild("busy");
    busy.Add<Witness>(notes);
    Step();
    const auto [awake, restedAwake] = framesToWake();
    busy.Destroy();
    Step();
    const auto [resting, restedResting] = framesToWake();
    EXPECT_EQ(restedAwake, 0);
    // Resting must not shift the routine by a single frame compared with a scene that stays awake.
    EXPECT_EQ(resting, awake);
    // At most three of the forty frames may be spent awake.
    EXPECT_GE(restedResting, 37);

    quiet.After(2, [] {});
    engine.Step();
    ASSERT_TRUE(engine.Rested());
    // The engine can tell ahead how long nothing is due: nearly the two seconds of the routine,
    // less the frame already stepped.
    EXPECT_NEAR(engine.FramesOfRest(), 2 * Clock::FRAMES_PER_SECOND - 2, 1);
    Input().QueueDown(0, Pixel({0, 0}));
    engine.Step();
    EXPECT_FALSE(engine.Rested());
    Input().QueueUp(0);
    engine.Step();
    engine.Step();
    EXPECT_FALSE(engine.Rested()) << "the frame after a lift still hears the release";
    engine.Step();
    EXPECT_TRUE(engine.Rested());
}

TEST_F(SceneTest, TheCameraKeepsTheSafeAreaInSightAndAnchorsFollowTheScreen) {
    Object& corner = root.AddChild("corner", {.at = {-10, -10}, .anchor = Anchor::TOP_RIGHT});
    for (const auto& [screen, halfHeight] : {std::pair{Vec2{1280, 720}, 100.0f},
                                             {{1024, 768}, 132.0f},
                                             {{1280, 800}, 113.0f},
                                             {{2400, 1080}, 100.0f}}) {
        Scenes().screenSize = screen;
        EXPECT_FLOAT_EQ(root.GetScene().camera.HalfHeight(), halfHeight);
        // The top right corner lies at half the height times the aspect ratio and at half the
        // height, so 1280 by 720 puts it near (177.8, 100) and the object, 10 inside, at (167.8,
        // 90).
        EXPECT_LT(Distance(corner.WorldPosition(), Vec2{screen.x / screen.y, 1} * halfHeight - 10.0f), 0.01f);
    }
}

TEST_F(SceneTest, AnimatorTriggersAreLatchedAndALongFrameSkipsNoEvent) {
    auto& animator = root.AddChild("a").Add<Animator>();
    Object& object = animator.object();
    animator.AddState("busy", 0.5f).Then("idle");
    animator.AddState("idle").OnTrigger("go", "move");
    animator.AddState("move", 1)
        .To(Prop::X(object), 60, Ease::Linear)
        .At(0.6f, [&] { notes += "b"; })
        .At(0.55f, [&] { notes += "a"; })
        .Then("spin");
    animator.AddState("spin", 1).Animate(Prop::Rotation(object), {0, 360}).Loop().AtEnd([&] {
        notes += ".";
    });

    // Set while "busy" still runs, the trigger waits until "idle" is reached and is used there.
    animator.SetTrigger("go");
    Wait(1);
    // Half a second goes to "busy" and half to "move", so x is halfway to 60. The tolerance is
    // about one frame of travel.
    EXPECT_NEAR(object.position.x, 30, 1.1f);
    // One frame now spans 180 / 60 = 3 seconds. The first half second finishes "move", with its
    // events in time order although they were added the other way round, and the other 2.5 contain
    // two ends of "spin".
    animator.speed = 180;
    Step();
    EXPECT_EQ(notes, "ab..");
    EXPECT_EQ(object.position.x, 60);

    // A disabled animator must stop writing, or the rotation set by hand would be overwritten.
    animator.SetEnabled(false);
    object.rotation = 5;
    Step();
    EXPECT_EQ(object.rotation, 5);
}

}  // namespace
