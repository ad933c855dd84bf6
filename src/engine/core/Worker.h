#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One thread that runs queued work in order. It starts with the first work and finishes the queue
// before it is destroyed.
class Worker {
public:
    ~Worker();

    void Post(std::function<void()> work);
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;  // The front entry stays while it runs.
    bool closing = false;
    std::thread thread;
};
