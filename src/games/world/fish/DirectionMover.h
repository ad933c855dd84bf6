#pragma once

#include "engine/Game.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"

namespace Kuvo::Game::Fish {

class DirectionGameManager;

enum class Direction { Left = 0, Right = 1 };

const char* DirectionName(Direction direction);

// One fish of the tank. It swims its way in a gentle wave and turns back toward the tank's middle
// whenever it leaves the tank; it rises or sinks out of the way of the fish beside it and of what it
// must not swim behind, so that each can be tapped wherever it is drawn. Tapped the asked way, it
// bursts into stars and darts off; tapped the other way, it shakes.
class DirectionMover final : public Component, public TouchHandler, public TriggerHandler {
public:
    static constexpr const char* TANK_TAG = "TankBounds";

    // The burst's template: particles in the fish's colour, sprayed behind it.
    std::function<ParticleSystem&(Object& parent)> starBurstTemplate;
    Color fishColor = Colors::WHITE;
    float speed = 20;  // Units a second.
    Direction direction = Direction::Right;
    Ref<Sprite> spriteRenderer;
    float time = 0;  // Since it last turned.
    float verticalSpeed = 1;
    float verticalAmplitude = 0.1f;
    float verticalLimit = 90;  // The highest and lowest it swims.
    Ref<Object> keepClearOf;   // Drawn in front of the fish: the mascot.
    float shakeDuration = 1;
    float shakeIntensity = 0.25f;
    Ref<DirectionGameManager> gameManager;

    bool IsClicked() const { return isClicked; }
    bool IsShaking() const { return shaking.IsRunning(); }
    float BurstDirection() const { return burstDirection; }

    void Initialize(Direction dir);
    void UpdateSortingOrder();
    void UpdateParticleRotation();
    void IncreaseSpeed();

    void OnPress(const PointerEvent& event) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreated() override;
    void Update() override;
    void Face(Direction dir);
    void TurnBackInto(const Collider& tank);
    float Dodge() const;
    Routine Shake();
    void Burst();

    Ref<Collider> tank;
    bool isClicked = false;
    float burstDirection = 0;  // Degrees: behind the fish.
    RoutineHandle shaking;
};

}  // namespace Kuvo::Game::Fish
