#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Clock.h"
#include "engine/scene/Object.h"

// Sways its object about where it rests, along a curve, for ever.
class CapeAnimation final : public Component {
public:
    Curve capeCurve;
    float animationDuration = 2;
    Vec2 movementRange{5, 5};  // The offset and the angle at a curve value of 1.
    float rotationRange = 10;

private:
    void OnFirstFrame() override { StartRoutine(Sway(object().position)); }

    // The same poses in every lap, each turned once and held for a step.
    static constexpr int POSES_A_SECOND = 15;

    Routine Sway(Vec2 initialAnchoredPosition) {
        const int poses = std::max(1, static_cast<int>(animationDuration * POSES_A_SECOND));
        for (int pose = 0;; pose = (pose + 1) % poses) {
            const float value = capeCurve.Evaluate(static_cast<float>(pose) / static_cast<float>(poses));
            object().position = initialAnchoredPosition + movementRange * value;
            object().rotation = rotationRange * value;
            const float step = animationDuration / static_cast<float>(poses);
            co_await Seconds{Time::NextPose(Time::Now(), step) - Time::Now()};
        }
    }
};
