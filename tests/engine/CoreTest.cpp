/*
 * Tests the engine's handles, events, routines and tasks, above all what happens when their owner
 * is destroyed. A Scribe leaves a letter in `notes` at each point its code reaches, so the string
 * shows what ran and in which order. The fixture steps the runtime by hand, so waits are counted
 * in exact frames. Tests end the owner's life by resetting `scribe`.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "support/LogRecorder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Scribe : Tracked {
    explicit Scribe(std::string& notes) : notes(notes) {}

    void A() { notes += 'a'; }
    void B(int) { notes += 'b'; }

    // Writes its letter before and after the pause, so one letter means still waiting and two mean
    // finished.
    Routine Write(char letter, float pause) {
        notes += letter;
        co_await Seconds{pause};
        notes += letter;
    }
    Routine WriteNested() {
        co_await Write('x', 1);
        notes += '!';
    }
    // The 'd' is written after the awaited value arrives, so its absence shows that the task was
    // not resumed.
    Task<int> Double(Task<int> input) {
        const int value = co_await input;
        notes += 'd';
        co_return value * 2;
    }

    // Refers to the fixture's string, which can therefore still be read once the Scribe is gone.
    std::string& notes;
};

struct Core : testing::Test {
    void Step(int frames) {
        while (frames-- > 0) runtime.Step();
    }

    LogRecorder log;
    Runtime runtime;
    std::string notes;
    std::unique_ptr<Scribe> scribe = std::make_unique<Scribe>(notes);
};

TEST_F(Core, AHandleStaysDeadWhenItsSlotIsReused) {
    const Ref<Scribe> handle = *scribe;
    EXPECT_TRUE(handle);
    scribe.reset();
    // A new object of the same type may take over the freed slot; the old handle must not come to
    // mean it.
    scribe = std::make_unique<Scribe>(notes);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(handle->A(), DeadReference);
}

TEST_F(Core, EventsKeepOrderAndDuplicatesAndRemoveByMethodOrDeath) {
    Event<int> event;
    event.Add(scribe.get(), &Scribe::A);
    event.Add(scribe.get(), &Scribe::B);
    event.Add(scribe.get(), &Scribe::A);
    event.Raise(1);
    // Takes out both entries of A. The first raise wrote "aba", the second adds a single "b", and
    // the third, after the owner's death, adds nothing.
    event.Remove(scribe.get(), &Scribe::A);
    event.Raise(1);
    scribe.reset();
    event.Raise(1);
    EXPECT_EQ(notes, "abab");
}

TEST_F(Core, AnEventSurvivesEditsAndExceptionsWhileRaised) {
    Event<int> event;
    // Edits the list from within a raise. The removed A is no longer called, the added B has to
    // wait for a later raise, and the exception is logged without keeping 'z' from its turn.
    event.Add([&](int) {
        event.Remove(scribe.get(), &Scribe::A);
        event.Add(scribe.get(), &Scribe::B);
        throw std::runtime_error("oops");
    });
    event.Add(scribe.get(), &Scribe::A);
    event.Add([&](int) { notes += 'z'; });
    event.Raise(1);
    EXPECT_EQ(notes, "z");
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("oops")));
}

TEST_F(Core, WaitsLastWholeFramesAndFollowTheTimeScale) {
    // Frames are seconds divided by scale, times 60: 0.5 at half speed is 60 frames. Zero and
    // negative waits still take one frame.
    const struct {
        float seconds, scale;
        int frames;
    } cases[] = {{-1, 1, 1}, {0, 1, 1}, {0.5f, 1, 30}, {0.1f, 1, 6}, {0.5f, 0.5f, 60}};
    for (const auto& c : cases) {
        notes.clear();
        Time::SetScale(c.scale);
        scribe->Write('w', c.seconds).Start(scribe->GetLifetime());
        // Stops one frame short, so that a wait that ends too early is caught as well as one that
        // ends too late.
        Step(c.frames - 1);
        EXPECT_EQ(notes, "w") << c.seconds;
        Step(1);
        EXPECT_EQ(notes, "ww") << c.seconds;
    }
}

TEST_F(Core, StoppingARoutineStopsTheOneItAwaits) {
    scribe->WriteNested().Start(scribe->GetLifetime());
    Step(60);
    EXPECT_EQ(notes, "xx!");
    const RoutineHandle handle = scribe->WriteNested().Start(scribe->GetLifetime());
    // Start had already run the routine up to its first pause, hence the one extra 'x'. The 90
    // frames that follow outlast the one-second pause, so a surviving inner routine would write
    // again.
    handle.Stop();
    Step(90);
    EXPECT_EQ(notes, "xx!x");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Core, TasksCarryResultsAndErrorsFromTheWorker) {
    EXPECT_EQ(runtime.Finish(scribe->Double(InBackground([] { return 21; }))), 42);
    const auto fail = []() -> int { throw std::out_of_range("lost"); };
    EXPECT_THROW(runtime.Finish(scribe->Double(InBackground(fail))), std::out_of_range);
    // Nobody takes this task's result, so its error must reach the log instead of vanishing.
    scribe->Double(InBackground(fail));
    Step(1);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("lost")));
}

TEST_F(Core, ATaskNeverResumesIntoADeadOwner) {
    const Promise<int> input;
    const Task<int> task = scribe->Double(input.GetTask());
    scribe.reset();
    // The value arrives after the owner has died. The task has to end as abandoned, because
    // resuming it would write through a destroyed Scribe.
    input.Fulfil(1);
    EXPECT_THROW(runtime.Finish(task), TaskAbandoned);
    EXPECT_EQ(notes, "");
}

}  // namespace
