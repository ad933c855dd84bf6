#pragma once

#include "engine/physics/RigidBody.h"

// A fragment that falls heavily and, once at rest, stays where it is for good.
class CustomObjectShard final : public Component {
private:
    void OnFirstFrame() override { StartRoutine(Settle()); }
    Routine Settle();
};
