#pragma once

#include "engine/Game.h"
#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"
#include "engine/physics/RigidBody.h"

class Bucket;

// A letter that follows the finger. The named one, let go on the basket, falls in; any other release
// glides home.
class Items final : public Component, public TouchHandler, public CollisionHandler {
public:
    Ref<Bucket> bucketManager;
    Ref<Text> label;
    bool collision = false;  // It is the named letter and touches the basket.

    Collider& BoxCollider() const { return object().Get<Collider>(); }
    bool IsNamed() const;
    bool IsFalling() const { return state == State::Falling; }
    // Back to its place and size, for a new round.
    void Reset();

    void OnPress(const PointerEvent& event) override;
    void OnHold(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnCollisionEnter(Object& other) override;

private:
    enum class State { Idle, Dragged, Gliding, Falling, Landed };

    void LateUpdate() override;
    void SetState(State next);
    Routine ResetPositionOverTime(float time);
    void SetInActiveDelay();

    State state = State::Idle;
    std::optional<Vec2> initialPosition;
    Vec2 mOffset{};
    Vec2 pointer{};
    int finger = 0;
};
