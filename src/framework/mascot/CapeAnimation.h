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

    Routine Sway(Vec2 initialAnchoredPosition) {
        for (float elapsed = 0;; elapsed = std::fmod(elapsed + Time::Delta(), animationDuration)) {
            const float value = capeCurve.Evaluate(elapsed / animationDuration);
            object().position = initialAnchoredPosition + movementRange * value;
            object().rotation = rotationRange * value;
            co_await NextFrame{};
        }
    }
};
