#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Hears when the RigidBody of its own object touches another. Stay comes on every later physics step.
class CollisionHandler {
public:
    virtual void OnCollisionEnter(Object& /*other*/) {}
    virtual void OnCollisionStay(Object& /*other*/) {}
    virtual void OnCollisionExit(Object& /*other*/) {}

protected:
    ~CollisionHandler() = default;
};

// Makes the enabled Colliders of its object solid; they must be convex, with at most eight corners.
// A dynamic body falls and slides without turning. Code may move any body at any time, which stops it.
class RigidBody final : public Component {
public:
    enum class Type { Static, Dynamic };

    static constexpr float GRAVITY = 98.1f;  // Units a second, each second.

    Type type;
    float gravityScale;
    float linearDrag = 0;
    Vec2 velocity{};  // As the last physics step left it; for reading only.

    explicit RigidBody(Type type, float gravityScale = 0) : type(type), gravityScale(gravityScale) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
