#pragma once

#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/Job.h"

// Ends a rest of the main thread's loop; any thread may call it.
void WakeMainThread();
// The loop's way to be woken, or null; set before any other thread runs.
void SetMainThreadWaker(void (*wake)());

template <class T>
struct TaskJob : Job {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskPromise : JobPromise {
    void return_value(T value) {
        static_cast<TaskJob<T>&>(*job).value.emplace(std::move(value));
        job->state = Job::State::Finished;
    }
};

template <>
struct TaskPromise<void> : JobPromise {
    void return_void() { job->state = Job::State::Finished; }
};

// Asynchronous work with a result. It runs at once up to its first wait, resumes on the main thread
// and goes on whether or not anyone keeps the Task. A member function of a Tracked class is
// abandoned, never resumed, once its object has died. Take arguments by value.
template <class T = void>
class Task {
public:
    struct promise_type : TaskPromise<T> {
        promise_type() { this->job = std::make_shared<TaskJob<T>>(); }
        template <std::derived_from<Tracked> Owner, class... Rest>
        explicit promise_type(Owner& owner, Rest&...) : promise_type() {
            this->job->owner = owner.GetLifetime();
        }
        Task get_return_object() { return Task(std::static_pointer_cast<TaskJob<T>>(this->job)); }
        std::suspend_never initial_suspend() { return {}; }
    };

    explicit Task(std::shared_ptr<TaskJob<T>> job) : job(std::move(job)) {}

    bool IsDone() const { return job->IsOver(); }

    // Moves the result out of a task that is done, or throws what it threw.
    T TakeResult() const {
        job->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return std::move(*job->value);
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().Park(frame, {.awaited = job});
    }
    T await_resume() const { return TakeResult(); }

private:
    std::shared_ptr<TaskJob<T>> job;
};

// Completes a Task from a callback or from another thread. Copies share the one task; complete it
// once.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(job); }

    template <class... Value>
    void Fulfil(Value&&... value) const {
        job->value.emplace(std::forward<Value>(value)...);
        job->state = Job::State::Finished;
        WakeMainThread();
    }

    void Fail(std::exception_ptr error) const {
        job->error = std::move(error);
        job->state = Job::State::Finished;
        WakeMainThread();
    }

private:
    std::shared_ptr<TaskJob<T>> job = std::make_shared<TaskJob<T>>();
};

// Queues work for the run's one worker thread.
void PostToWorker(std::function<void()> work);

// Runs bounded work (disc, decoding; never the network) on the worker thread, in order of arrival.
// The work must touch no scene object. On a virtual clock it is done by the next frame.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> InBackground(Work work) {
    const Promise<T> promise;
    PostToWorker([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                promise.Fulfil();
            } else {
                promise.Fulfil(work());
            }
        } catch (...) {
            promise.Fail(std::current_exception());
        }
    });
    return promise.GetTask();
}

// Held while the app waits for something that takes real time, such as a network reply. A virtual
// clock then runs no faster than the real one. Any thread may drop it.
using RealTimeWait = std::shared_ptr<const void>;
RealTimeWait BeginRealTimeWait();
