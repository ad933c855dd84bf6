#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/core/Task.h"

class Worker;

// Time, chance and coroutines of one run of the app; one exists at a time. The Engine owns one, and
// a test that needs no scene makes its own and calls Step.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();

    static Runtime& Current();

    // One frame is BeginFrame, then scheduler.RunDue; Step does both.
    void BeginFrame();
    void Step();

    // Steps until the task is done, and answers its result.
    template <class T>
    T Finish(const Task<T>& task) {
        while (!task.IsDone()) Step();
        return task.TakeResult();
    }

    // Drops every suspended coroutine, finishes the worker's queue and frees the per-run state.
    void Shutdown();

    Clock clock;
    Scheduler scheduler;
    std::uint64_t randomState;

private:
    template <class T>
    friend T& PerRun();
    friend void PostToWorker(std::function<void()>);
    friend RealTimeWait BeginRealTimeWait();

    void* FindState(std::type_index type) const;

    std::unique_ptr<Worker> worker;
    RealTimeWait realTimeWaits = std::make_shared<char>();
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> states;
};

// The run's one T, made at first use. Takes the place of a mutable static, which would leak from one
// start of the app into the next.
template <class T>
T& PerRun() {
    Runtime& runtime = Runtime::Current();
    if (void* state = runtime.FindState(typeid(T))) return *static_cast<T*>(state);
    const auto made = std::make_shared<T>();
    runtime.states.emplace_back(typeid(T), made);
    return *made;
}
