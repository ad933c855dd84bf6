#pragma once

#include <chrono>

#include "engine/draw/Text.h"
#include "engine/scene/Object.h"

// For developers: shows the frame rate in the Text of its object, once a second.
class FPSCounter final : public Component {
    using RealClock = std::chrono::steady_clock;

    void Update() override {
        const auto now = RealClock::now();
        const std::chrono::duration<float> frame = now - std::exchange(lastFrame, now);
        if (now - lastShown < std::chrono::seconds(1)) return;
        lastShown = now;
        object().Get<Text>().text = std::to_string(static_cast<int>(1 / frame.count()));
    }

    RealClock::time_point lastFrame = RealClock::now();
    RealClock::time_point lastShown = lastFrame;
};
