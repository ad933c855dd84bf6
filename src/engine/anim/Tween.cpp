/*
 * Drives motions frame by frame, with Run as the one loop beneath them. To is a two-key Along, and
 * Along, MoveTo and the emphasis effects await down to Run, which hands progress to a callback.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Clock.h"

namespace Tween {

Routine Run(float seconds, Ease ease, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        apply(Eased(ease, elapsed / seconds));
        co_await NextFrame{};
    }
    // The loop stops short of the end, so this call lands on it exactly. It is also the only call
    // when `seconds` is 0.
    apply(1);
}

Routine To(Property property, float value, float seconds, Ease ease) {
    co_await Along(property, {property.Get(), value}, seconds, ease);
}

Routine Along(Property property, Curve curve, float seconds, Ease ease) {
    // Progress stays linear here because Evaluate eases between each pair of keys; easing in Run
    // too would apply it twice.
    co_await Run(seconds, Ease::Linear, [&](float t) { property.Set(curve.Evaluate(t, ease)); });
}

Routine MoveTo(Ref<Object> object, Vec2 position, float seconds, Ease ease) {
    const Vec2 start = object->position;
    co_await Run(seconds, ease, [&](float t) {
        // The object may die between frames, so the reference is tested on every call.
        if (object) object->position = Lerp(start, position, t);
    });
}

Routine Pulse(Ref<Object> object) {
    co_await Along(Prop::Emphasis(*object), {1, 1.18f, 0.97f, 1}, 0.45f);
}

Routine PopIn(Ref<Object> object, float delay) {
    const Property emphasis = Prop::Emphasis(*object);
    // Written before the wait, so that the object doesn't show at its old emphasis during the
    // delay.
    emphasis.Set(0);
    if (delay > 0) co_await Seconds{delay};
    co_await To(emphasis, 1, 0.35f, Ease::Back);
}

}  // namespace Tween
