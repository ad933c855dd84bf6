#pragma once

#include "engine/anim/Curve.h"
#include "engine/anim/Property.h"

// One-off motions, to await inside a routine or to hand to StartRoutine.
namespace Tween {

// Calls `apply` each frame with the eased progress, from 0 now to 1 at the end.
Routine Run(float seconds, Ease ease, std::function<void(float)> apply);

Routine To(Property property, float value, float seconds, Ease ease = Ease::InOut);
Routine Along(Property property, Curve curve, float seconds, Ease ease = Ease::InOut);
Routine MoveTo(Ref<Object> object, Vec2 position, float seconds, Ease ease = Ease::InOut);

// A short swell that leaves the object as it was.
Routine Pulse(Ref<Object> object);
// Grows from nothing to its size, after staying unseen for `delay` seconds.
Routine PopIn(Ref<Object> object, float delay = 0);

}  // namespace Tween
