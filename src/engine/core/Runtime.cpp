/*
 * Keeps the one current Runtime that the free functions reach, and drives its clock, scheduler,
 * worker and per-run states frame by frame.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Worker.h"

namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(std::uint64_t seed) : randomState(seed), worker(std::make_unique<Worker>()) {
    if (current) throw std::logic_error("a Runtime already exists");
    current = this;
}

Runtime::~Runtime() {
    // Comes before current is cleared, so destructors that run during the shutdown can still call
    // Current.
    Shutdown();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no Runtime exists");
    return *current;
}

void Runtime::BeginFrame() {
    if (clock.isVirtual) {
        // Makes the frame in which background work arrives independent of how fast the worker is.
        worker->WaitUntilIdle();
        // The member itself is one holder, so a count above 1 means that someone is waiting.
        if (realTimeWaits.use_count() > 1) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Clock::FRAME));
        }
    }
    clock.Tick();
}

void Runtime::Step() {
    BeginFrame();
    scheduler.RunDue(clock);
}

void Runtime::Shutdown() {
    scheduler.AbandonAll();
    worker->WaitUntilIdle();
    while (!states.empty()) {
        // Popped before it is destroyed, so its destructor sees a consistent list. Newest goes
        // first: a state whose constructor asked for another was added after it, and so dies
        // before it.
        const auto newest = std::move(states.back().second);
        states.pop_back();
    }
}

void* Runtime::FindState(std::type_index type) const {
    for (const auto& [stateType, state] : states) {
        if (stateType == type) return state.get();
    }
    return nullptr;
}

namespace {

std::atomic<void (*)()> mainThreadWaker = nullptr;

}  // namespace

void WakeMainThread() {
    if (const auto wake = mainThreadWaker.load()) wake();
}

void SetMainThreadWaker(void (*wake)()) {
    mainThreadWaker = wake;
}

void PostToWorker(std::function<void()> work) {
    Runtime::Current().worker->Post(std::move(work));
}

RealTimeWait BeginRealTimeWait() {
    return Runtime::Current().realTimeWaits;
}
