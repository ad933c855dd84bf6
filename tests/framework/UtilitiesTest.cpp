/*
 * Covers random draws, lookups by name, named coroutines and the queue that carries jobs to the
 * main thread. The last two need the engine: routines run on a controller created in the root, and
 * queued jobs wait for the next step.
 */
#include <thread>

#include "framework/utils/IListExtensions.h"
#include "framework/utils/MainThreadQueue.h"
#include "framework/utils/StaticFuncs.h"
#include "platform/CoroutineController.h"
#include "support/EngineTest.h"

using namespace Kuvo::Utils;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Utilities = EngineTest;

// If five values are equally likely, 300 draws miss one of them with a chance of about 5 *
// 0.8^300, so a full set can be expected every time.
std::set<int> ValuesOf(const std::function<int()>& draw) {
    std::set<int> values;
    for (int i = 0; i < 300; ++i) values.insert(draw());
    return values;
}

TEST_F(Utilities, DrawsCoverTheirRangeLessWhatIsExcepted) {
    EXPECT_THAT(ValuesOf([] { return StaticFuncs::GetRandomExcept(0, 3, 1); }), ElementsAre(0, 2));
    // The upper bound is left out, so 4 is the one value in range; it comes back although it is
    // excepted.
    EXPECT_THAT(ValuesOf([] { return StaticFuncs::GetRandomExcept(4, 5, 4); }), ElementsAre(4));
    EXPECT_THAT(ValuesOf([] { return StaticFuncs::GetSignedRandomExcept(1, 4, -2); }),
                ElementsAre(-3, -1, 1, 2, 3));
    EXPECT_THAT(StaticFuncs::GetRandomIntArray(5, 2, 9), UnorderedElementsAre(5, 6));
}

TEST_F(Utilities, AssetListsRefuseTwinsAndMissingNames) {
    const std::vector clips{Speech("14.intro"), Speech("14.calltoact"), Speech("14.intro")};
    EXPECT_EQ(IListExtensions::GetNameContaining(clips, "call"), clips[1]);
    // The search minds upper and lower case: "Intro" does not match "14.intro".
    EXPECT_ANY_THROW(IListExtensions::GetNameContaining(clips, "Intro"));
    EXPECT_ANY_THROW(IListExtensions::ToNameDictionary(clips));
}

// It never ends by itself, so a handle that has stopped running was stopped by the controller.
Routine Forever() {
    while (true) co_await NextFrame{};
}

TEST_F(Utilities, ANamedRoutineReplacesItsNamesake) {
    CoroutineController::CreateIn(root);
    const RoutineHandle first = CoroutineController::Start(Forever(), "id");
    const RoutineHandle second = CoroutineController::Start(Forever(), "id");
    EXPECT_TRUE(second.IsRunning() && !first.IsRunning());
    CoroutineController::Stop("id");
    EXPECT_FALSE(second.IsRunning() || log.Holds("not found"));
    CoroutineController::Stop("id");
    EXPECT_TRUE(log.Holds("coroutine 'id' not found"));
}

TEST_F(Utilities, JobsFromAnyThreadRunOnTheMainThreadInOrder) {
    auto& queue = root.Add<MainThreadQueue>();
    std::string notes;
    // The unnamed jthread joins at the end of this statement, so both jobs are queued and the
    // thread is gone before notes is read. The outer job queues 'b' behind 'a', and one step still
    // runs both.
    std::jthread([&] {
        queue.AddJob([&] { queue.AddJob([&] { notes += 'b'; }); });
        queue.AddJob([&] { notes += 'a'; });
    });
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "ab");
}

}  // namespace
