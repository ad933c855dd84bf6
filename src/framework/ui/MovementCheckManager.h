#pragma once

#include <array>

#include "engine/scene/Object.h"

// Tells a scroll from a tap: a list's buttons ignore taps while its content moves and just after.
class MovementCheckManager final : public Component {
public:
    float noMovementThreshold = 5;  // Units in one frame.

    explicit MovementCheckManager(Object& watched) : objectTransfom(watched) {}

    bool IsMoving() const { return settleTimeLeft > 0; }

private:
    static constexpr int noMovementFrames = 3;

    void OnEnabled() override;
    void Update() override;
    bool IsAtRest() const override {
        return settleTimeLeft == 0 && std::ranges::all_of(previousLocations, [this](Vec2 seen) {
                   return seen == objectTransfom->WorldPosition();
               });
    }

    Ref<Object> objectTransfom;
    std::array<Vec2, noMovementFrames> previousLocations{};
    float settleTimeLeft = 0;
};
