#pragma once

#include "engine/Game.h"
#include "engine/input/Handlers.h"

namespace Kuvo::Game::Footprints {

class AnimalTracking;
struct AnimalData;

// One tappable animal of a round. It is grey until it is tapped, and jumps when it is.
class Animal final : public Component, public TouchHandler {
public:
    static constexpr float COOLDOWN = 3;  // Seconds before the same animal may be tapped again.

    Ref<AnimalTracking> animalTracking;
    const AnimalData* animalData = nullptr;
    bool clicked = false;
    Ref<Sprite> spriteRenderer;
    Ref<Animator> animator;

    void Initialize(AnimalTracking& tracking, const AnimalData& data);
    void ResetClickedStatus();
    void OnPress(const PointerEvent& event) override;

private:
    Routine PlayAnimationUntilTracksComplete();

    RoutineHandle animationRoutine;
};

}  // namespace Kuvo::Game::Footprints
