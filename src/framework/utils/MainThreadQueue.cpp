/*
 * Threads append jobs under the mutex and wake the main thread, whose Update takes them off one by
 * one.
 */
#include "framework/utils/MainThreadQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"

void MainThreadQueue::AddJob(std::function<void()> newJob) {
    {
        const std::scoped_lock lock(mutex);
        // A null job would end the loop in Update early and hold up those behind it.
        if (newJob) jobs.push_back(std::move(newJob));
    }
    WakeMainThread();
}

bool MainThreadQueue::IsAtRest() const {
    const std::scoped_lock lock(mutex);
    return jobs.empty();
}

std::function<void()> MainThreadQueue::TakeOldest() {
    const std::scoped_lock lock(mutex);
    if (jobs.empty()) return nullptr;
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

// TakeOldest releases the lock before the job runs, so a job may itself call AddJob; what it adds
// still runs in this same Update.
void MainThreadQueue::Update() {
    while (const std::function<void()> job = TakeOldest()) Guarded("a queued job", job);
}
