#pragma once

#include "engine/core/Job.h"

// Tells whether a started routine still runs, and stops it. Dropping the handle changes nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Job>& job) : job(job) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Job> job;
};

// A timed sequence of steps. It does nothing until Component::StartRoutine starts it or another
// coroutine awaits it; then it runs at once up to its first wait. Take arguments by value, and never
// write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type : JobPromise {
        promise_type() : JobPromise{std::make_shared<Job>()} {}
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        void return_void() { job->state = Job::State::Finished; }
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept;
    ~Routine();

    // Runs the routine until it ends or `owner` does.
    RoutineHandle Start(Lifetime owner) &&;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> caller) {
        return RunInside(caller.promise(), caller);
    }
    void await_resume() const { job->RethrowFailure(); }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame), job(frame.promise().job) {}
    bool RunInside(const JobPromise& caller, std::coroutine_handle<> callerFrame);

    Frame frame;  // Empty once started: from then on the frame frees itself.
    std::shared_ptr<Job> job;
};
