/*
 * Post and Run share the queue under one mutex, and one condition variable announces new work,
 * finished work and closing alike.
 */
#include "engine/core/Worker.h"

#include "engine/core/Log.h"

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void Worker::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(work));
    if (!thread.joinable()) thread = std::thread(&Worker::Run, this);
    changed.notify_all();
}

void Worker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
}

void Worker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !queue.empty(); });
        // Closing ends the thread only once the queue is empty, so work already posted still runs.
        if (queue.empty()) return;
        std::function<void()> work = std::move(queue.front());
        lock.unlock();
        Guarded("background work", work);
        // Frees what the work captured before the entry is popped, so WaitUntilIdle cannot return
        // earlier, and without the lock, so a destructor there may call Post.
        work = nullptr;
        lock.lock();
        queue.pop_front();
        changed.notify_all();
    }
}
