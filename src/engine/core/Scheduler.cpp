#include "engine/core/Scheduler.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

// Keeps a wait of a whole number of frames from losing one more to rounding.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

void Scheduler::Park(std::shared_ptr<Job> job, std::coroutine_handle<> frame, Wake wake) {
    parked.push_back({std::move(job), frame, std::move(wake)});
}

void Scheduler::RunDue(const Clock& clock) {
    while (RunOnePass(clock)) {
    }
}

bool Scheduler::RunOnePass(const Clock& clock) {
    std::vector<Parked> batch = std::exchange(parked, {});
    const auto settled = std::erase_if(batch, [&](const Parked& entry) {
        if (entry.job->IsCancelled()) {
            Abandon(entry);
            return true;
        }
        if (!IsDue(entry, clock)) return false;
        entry.frame.resume();
        return true;
    });
    batch.insert(batch.end(), std::make_move_iterator(parked.begin()), std::make_move_iterator(parked.end()));
    parked = std::move(batch);
    return settled > 0;
}

bool Scheduler::IsDue(const Parked& entry, const Clock& clock) {
    if (clock.frame < entry.wake.frame || clock.time + TIME_TOLERANCE < entry.wake.time) return false;
    try {
        return !entry.wake.condition || entry.wake.condition();
    } catch (...) {
        Log::Exception("a wait condition", std::current_exception());
        entry.job->stopped = true;
        return false;
    }
}

void Scheduler::Abandon(const Parked& entry) {
    entry.job->state = Job::State::Abandoned;
    entry.frame.destroy();
}

void Scheduler::AbandonAll() {
    while (!parked.empty()) {
        for (const Parked& entry : std::exchange(parked, {})) Abandon(entry);
    }
}
