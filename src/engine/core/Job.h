#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

struct Job;

// What a suspended coroutine waits for; all must hold. A condition is asked every frame; a job awaited
// ends in a frame of the main thread, or on another thread that then wakes the main one.
struct Wake {
    double time = 0;
    std::int64_t frame = 0;
    std::function<bool()> condition = {};
    std::shared_ptr<const Job> awaited = {};
};

// The state behind one routine or task, shared by its frame, its handles and the scheduler.
struct Job {
    enum class State { Unfinished, Finished, Abandoned };

    std::atomic<State> state = State::Unfinished;
    Lifetime owner;
    std::shared_ptr<Job> parent;  // The coroutine that runs this routine as one of its steps.
    bool stopped = false;
    std::exception_ptr error;  // Logged when the job dies with nobody having taken it.

    ~Job();
    bool IsOver() const { return state != State::Unfinished; }
    bool IsCancelled() const { return stopped || owner.HasEnded() || (parent && parent->IsCancelled()); }

    // Throws what the finished job threw, or TaskAbandoned.
    void RethrowFailure();
};

// Thrown into a coroutine that awaits a task whose owner died. Left uncaught, it ends that
// coroutine quietly.
struct TaskAbandoned : std::runtime_error {
    TaskAbandoned() : std::runtime_error("the awaited task was abandoned") {}
};

// The part of a coroutine's promise that routines and tasks share.
struct JobPromise {
    std::shared_ptr<Job> job;

    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception();
    void Park(std::coroutine_handle<> frame, Wake wake) const;
};

// Waits this much game time. Zero or less lasts one frame.
struct Seconds {
    float duration;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Park(frame, ToWake());
    }
    void await_resume() const {}
    Wake ToWake() const;
};

struct NextFrame : Seconds {
    NextFrame() : Seconds{0} {}
};

// Waits until the condition holds; not at all when it already does.
struct Until {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Park(frame, {.condition = condition});
    }
    void await_resume() const {}
};
