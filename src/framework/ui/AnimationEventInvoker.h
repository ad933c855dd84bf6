#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Lets an animation tell listeners that it does not know of when it has come to some point.
class AnimationEventInvoker final : public Component {
public:
    Event<> animationEvent;

    void InvokeEvent() { animationEvent.Raise(); }
};
