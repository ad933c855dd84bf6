/*
 * Carries a coroutine's failure to whoever awaits its job, and turns waits into records for the
 * scheduler.
 */
#include "engine/core/Job.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

Job::~Job() {
    if (error) Log::Exception("a task that nobody awaited", error);
}

void Job::RethrowFailure() {
    if (state == State::Abandoned) throw TaskAbandoned();
    if (!error) return;
    state = State::Abandoned;  // A second reader finds no value either.
    std::rethrow_exception(std::exchange(error, nullptr));
}

void JobPromise::unhandled_exception() {
    try {
        throw;
    } catch (const TaskAbandoned&) {
        // No error is stored, so the destructor logs nothing for an abandoned job.
        job->state = Job::State::Abandoned;
    } catch (...) {
        job->error = std::current_exception();
        job->state = Job::State::Finished;
    }
}

void JobPromise::Park(std::coroutine_handle<> frame, Wake wake) const {
    Runtime::Current().scheduler.Park(job, frame, std::move(wake));
}

Wake Seconds::ToWake() const {
    const Clock& clock = Runtime::Current().clock;
    // Both must be reached; the frame makes even a zero or negative duration wait until the next
    // one.
    return {.time = clock.time + duration, .frame = clock.frame + 1};
}
