/*
 * Keeps the watched object's last few world positions, one for each frame, and restarts a short
 * countdown whenever two neighbouring ones lie far enough apart.
 */
#include "framework/ui/MovementCheckManager.h"

#include "engine/core/Clock.h"

namespace {

constexpr float SETTLE_TIME = 0.2f;

}  // namespace

void MovementCheckManager::OnEnabled() {
    // Old or zeroed entries would otherwise count as a step in the first update.
    previousLocations.fill(objectTransfom->WorldPosition());
    settleTimeLeft = 0;
}

void MovementCheckManager::Update() {
    std::shift_left(previousLocations.begin(), previousLocations.end(), 1);
    previousLocations.back() = objectTransfom->WorldPosition();
    const auto isStep = [this](Vec2 from, Vec2 to) { return Distance(from, to) >= noMovementThreshold; };
    const bool hasMoved = std::ranges::adjacent_find(previousLocations, isStep) != previousLocations.end();
    settleTimeLeft = hasMoved ? SETTLE_TIME : std::max(0.0f, settleTimeLeft - Time::Delta());
}
