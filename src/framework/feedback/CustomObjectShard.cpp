/*
 * Drops a fragment under strong gravity and makes its body static once it has almost stopped.
 */
#include "framework/feedback/CustomObjectShard.h"

#include "engine/scene/Object.h"

namespace {

constexpr float GRAVITY_SCALE = 10;
constexpr float LINEAR_DRAG = 0.9f;
constexpr float FIRST_CHECK_DELAY = 1;
constexpr float CHECK_INTERVAL = 0.1f;
constexpr float RESTING_SPEED = 0.01f;

}  // namespace

Routine CustomObjectShard::Settle() {
    RigidBody& rb = object().Get<RigidBody>();
    rb.gravityScale = GRAVITY_SCALE;
    rb.linearDrag = LINEAR_DRAG;
    // A body that has not begun to fall would pass for one at rest, so the first check waits.
    co_await Seconds{FIRST_CHECK_DELAY};
    while (Length(rb.velocity) > RESTING_SPEED) co_await Seconds{CHECK_INTERVAL};
    rb.type = RigidBody::Type::Static;
}
