#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Clock.h"
#include "engine/scene/Object.h"

// Sways its object about where it rests, along a curve, for ever: the same poses in every lap, each turned
// once and held for a step on the poses' shared grid. Unseen, it holds its pose.
class CapeAnimation final : public Component {
public:
    Curve capeCurve;
    float animationDuration = 2;
    Vec2 movementRange{5, 5};  // The offset and the angle at a curve value of 1.
    float rotationRange = 10;

    bool IsAtRest() const override {
        return !object().IsSeen() || (posed && Time::Now() + TOLERANCE < RestsUntil());
    }
    float RestsUntil() const override {
        return object().IsSeen() && posed ? Time::NextPose(posedAt, Step()) : Component::RestsUntil();
    }

private:
    static constexpr float TOLERANCE = 1e-4f;

    void OnFirstFrame() override { restingPosition = object().position; }

    void Update() override {
        if (!object().IsSeen() || (posed && Time::Now() + TOLERANCE < RestsUntil())) return;
        // The pose of the grid's step that has come, so that every lap takes the same ones.
        const int pose = static_cast<int>(std::floor(Time::Now() / Step() + TOLERANCE)) % Poses();
        const float value = capeCurve.Evaluate(static_cast<float>(pose) / static_cast<float>(Poses()));
        object().position = restingPosition + movementRange * value;
        object().rotation = rotationRange * value;
        posedAt = Time::Now();
        posed = true;
    }

    int Poses() const {
        return std::max(1, static_cast<int>(std::lround(animationDuration / Time::POSE_STEP)));
    }
    float Step() const { return animationDuration / static_cast<float>(Poses()); }

    Vec2 restingPosition{};
    float posedAt = 0;
    bool posed = false;
};
