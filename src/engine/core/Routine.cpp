/*
 * Starts a routine either on its own through Start or inside an awaiting coroutine through
 * RunInside. Both give up the frame handle before resuming, since a started frame frees itself and
 * the destructor must not destroy it again.
 */
#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/Log.h"

bool RoutineHandle::IsRunning() const {
    const auto running = job.lock();
    return running && !running->IsOver() && !running->IsCancelled();
}

void RoutineHandle::Stop() const {
    if (const auto running = job.lock()) running->stopped = true;
}

void Routine::promise_type::unhandled_exception() {
    JobPromise::unhandled_exception();
    // With a parent the error stays in the job, and await_resume rethrows it in the caller.
    if (job->error && !job->parent) Log::Exception("a routine", std::exchange(job->error, nullptr));
}

Routine::Routine(Routine&& other) noexcept
    : frame(std::exchange(other.frame, {})), job(std::move(other.job)) {}

Routine::~Routine() {
    if (frame) frame.destroy();
}

RoutineHandle Routine::Start(Lifetime owner) && {
    job->owner = owner;
    std::exchange(frame, {}).resume();
    return RoutineHandle(job);
}

bool Routine::RunInside(const JobPromise& caller, std::coroutine_handle<> callerFrame) {
    // Set before the first step runs, so that an exception thrown there already finds its parent.
    job->parent = caller.job;
    std::exchange(frame, {}).resume();
    // False lets the caller go on at once, without being parked.
    if (job->IsOver()) return false;
    caller.Park(callerFrame, {.awaited = job});
    return true;
}
