#pragma once

#include <deque>
#include <mutex>

#include "engine/scene/Component.h"

// Carries work from any thread to the main thread, which runs it at its next frame, oldest first.
class MainThreadQueue final : public Component {
public:
    // Null while no main scene exists. Only a thread that ends before the scene may keep it.
    static inline std::atomic<MainThreadQueue*> wkr = nullptr;

    void AddJob(std::function<void()> newJob);

private:
    void OnCreated() override { wkr = this; }
    void OnDestroyed() override { wkr = nullptr; }
    void Update() override;
    std::function<void()> TakeOldest();
    bool IsAtRest() const override;

    mutable std::mutex mutex;
    std::deque<std::function<void()>> jobs;
};
