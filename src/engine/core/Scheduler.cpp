/*
 * Coroutines wait in one list, parked. RunDue makes passes over it until a pass neither resumes
 * nor abandons anything. The queries about what is due look at the same list but never call a
 * wait's condition, so they may name an entry that a pass then leaves waiting.
 */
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
    // When an awaited routine finishes after its caller was visited, the next pass resumes the
    // caller, still in this frame.
    while (RunOnePass(clock)) {
    }
}

bool Scheduler::RunOnePass(const Clock& clock) {
    // Taking the list out lets a resumed coroutine call Park without disturbing the loop over the
    // batch.
    std::vector<Parked> batch = std::exchange(parked, {});
    const auto settled = std::erase_if(batch, [&](const Parked& entry) {
        // Tested before IsDue, so that the condition of a cancelled job is not asked.
        if (entry.job->IsCancelled()) {
            Abandon(entry);
            return true;
        }
        if (!IsDue(entry, clock)) return false;
        entry.frame.resume();
        return true;
    });
    // What is still waiting goes before what was parked during the pass, which keeps the order of
    // suspension.
    batch.insert(batch.end(), std::make_move_iterator(parked.begin()), std::make_move_iterator(parked.end()));
    parked = std::move(batch);
    return settled > 0;
}

std::optional<std::int64_t> Scheduler::NextDueFrame(const Clock& clock) const {
    std::optional<std::int64_t> next;
    for (const Parked& entry : parked) {
        std::int64_t due = std::max(entry.wake.frame, clock.frame);
        if (entry.job->IsCancelled() || entry.wake.condition) {
            // A cancelled entry counts as due now because a pass has to abandon it.
            due = clock.frame;
        } else if (entry.wake.awaited && !entry.wake.awaited->IsOver()) {
            continue;
        } else if (clock.time + TIME_TOLERANCE < entry.wake.time) {
            // The frame whose time reaches the wake's, counted as Tick counts time.
            const double perFrame = Clock::FRAME * clock.scale;
            // With the clock standing still, no frame reaches the wake's time.
            if (perFrame <= 0) continue;
            std::int64_t frame = clock.frame;
            double time = clock.time;
            // Jumps close to the goal and leaves the last steps to the loop, which applies the
            // same tolerance as IsDue. For a wait 10 frames long, jump is 8, the loop adds 2, and
            // the answer is 9 frames from now.
            const auto jump = static_cast<std::int64_t>((entry.wake.time - time) / perFrame) - 2;
            if (jump > 0) {
                frame += jump;
                time += static_cast<double>(jump) * perFrame;
            }
            while (time + TIME_TOLERANCE < entry.wake.time) {
                ++frame;
                time += perFrame;
            }
            // A frame early, so that no rounding of the clock's sum can make it late.
            due = std::max(due, frame - 1);
        }
        next = next ? std::min(*next, due) : due;
    }
    return next;
}

bool Scheduler::IsAnyDue(const Clock& clock) const {
    return std::ranges::any_of(parked,
                               [&clock](const Parked& entry) { return IsDueWithoutAsking(entry, clock); });
}

std::vector<const void*> Scheduler::DueCode(const Clock& clock) const {
    std::vector<const void*> code;
    for (const Parked& entry : parked) {
        // A coroutine's frame begins with the address of the code that resumes it.
        if (IsDueWithoutAsking(entry, clock))
            code.push_back(*static_cast<const void* const*>(entry.frame.address()));
    }
    return code;
}

bool Scheduler::IsDueWithoutAsking(const Parked& entry, const Clock& clock) {
    if (entry.job->IsCancelled() || entry.wake.condition) return true;
    if (entry.wake.awaited && !entry.wake.awaited->IsOver()) return false;
    return clock.frame >= entry.wake.frame && clock.time + TIME_TOLERANCE >= entry.wake.time;
}

std::size_t Scheduler::ConditionWaits() const {
    return std::ranges::count_if(parked, [](const Parked& entry) { return entry.wake.condition != nullptr; });
}

bool Scheduler::IsDue(const Parked& entry, const Clock& clock) {
    if (clock.frame < entry.wake.frame || clock.time + TIME_TOLERANCE < entry.wake.time) return false;
    try {
        if (entry.wake.awaited && !entry.wake.awaited->IsOver()) return false;
        return !entry.wake.condition || entry.wake.condition();
    } catch (...) {
        Log::Exception("a wait condition", std::current_exception());
        // An exception that escaped would destroy the batch and lose its other waits. Instead this
        // one job is stopped, and its entry stays until a later pass abandons it.
        entry.job->stopped = true;
        return false;
    }
}

void Scheduler::Abandon(const Parked& entry) {
    // Set first, so that destructors run by the frame's end already find the job abandoned.
    entry.job->state = Job::State::Abandoned;
    entry.frame.destroy();
}

void Scheduler::AbandonAll() {
    // Destroying a frame runs destructors, which may park something new, so this repeats until the
    // list stays empty.
    while (!parked.empty()) {
        for (const Parked& entry : std::exchange(parked, {})) Abandon(entry);
    }
}
