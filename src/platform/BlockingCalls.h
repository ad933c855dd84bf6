#pragma once

#include <list>
#include <thread>

#include "engine/core/Task.h"

// Runs calls that may block for long (the network, the desktop's services) on a thread each, so that
// neither a frame nor the engine's worker waits for them. Destruction asks them to stop and waits.
class BlockingCalls {
public:
    ~BlockingCalls() {
        for (Call& call : calls) call.thread.request_stop();
    }

    // `work` takes a std::stop_token, which it must heed, and answers a value.
    template <class Work, class T = std::invoke_result_t<Work, std::stop_token>>
    Task<T> Run(Work work) {
        calls.remove_if([](const Call& call) { return call.isDone(); });
        const Promise<T> promise;
        auto body = [promise, work = std::move(work), wait = BeginRealTimeWait()](std::stop_token stop) {
            try {
                promise.Fulfil(work(stop));
            } catch (...) {
                promise.Fail(std::current_exception());
            }
        };
        calls.emplace_back([task = promise.GetTask()] { return task.IsDone(); },
                           std::jthread(std::move(body)));
        return promise.GetTask();
    }

private:
    struct Call {
        std::function<bool()> isDone;
        std::jthread thread;
    };

    std::list<Call> calls;
};
