#pragma once

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Job.h"

// Holds every suspended coroutine and resumes each, in order of suspension, when its wait is over.
class Scheduler {
public:
    ~Scheduler() { AbandonAll(); }

    void Park(std::shared_ptr<Job> job, std::coroutine_handle<> frame, Wake wake);

    // Repeats until nothing more is due, so a chain of awaits unwinds within one frame.
    void RunDue(const Clock& clock);
    // The frame from which something may be due, on a clock that keeps its scale: this frame for a wait
    // on a condition, which is asked every frame. None when nothing waits.
    std::optional<std::int64_t> NextDueFrame(const Clock& clock) const;
    // Whether a pass this frame would resume anything; a wait on a condition always counts.
    bool IsAnyDue(const Clock& clock) const;
    // Where the code of each coroutine due this frame lies, for a developer who wonders what keeps the
    // engine awake.
    std::vector<const void*> DueCode(const Clock& clock) const;
    // How many coroutines wait on a condition, for a developer who wonders what is due every frame.
    std::size_t ConditionWaits() const;
    void AbandonAll();

private:
    struct Parked {
        std::shared_ptr<Job> job;
        std::coroutine_handle<> frame;
        Wake wake;
    };

    static bool IsDue(const Parked& entry, const Clock& clock);
    // Counts a wait on a condition as due, without asking the condition.
    static bool IsDueWithoutAsking(const Parked& entry, const Clock& clock);
    static void Abandon(const Parked& entry);
    bool RunOnePass(const Clock& clock);

    std::vector<Parked> parked;
};
