#pragma once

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
    void AbandonAll();

private:
    struct Parked {
        std::shared_ptr<Job> job;
        std::coroutine_handle<> frame;
        Wake wake;
    };

    static bool IsDue(const Parked& entry, const Clock& clock);
    static void Abandon(const Parked& entry);
    bool RunOnePass(const Clock& clock);

    std::vector<Parked> parked;
};
