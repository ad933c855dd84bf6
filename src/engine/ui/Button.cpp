/*
 * Turns presses into events for listeners and a short change of the object's emphasis, run by one
 * replaceable routine.
 */
#include "engine/ui/Button.h"

#include "engine/anim/Tween.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr float PRESS_TIME = 0.06f;
constexpr float RELEASE_TIME = 0.2f;

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    isPressed = true;
    Squeeze(pressedScale, PRESS_TIME);
    Audio().Play(pressSound);
    onDown.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    // The exchange lets a release count only after an accepted press, and a button made
    // non-interactable in the meantime still springs back.
    if (!std::exchange(isPressed, false)) return;
    Squeeze(1, RELEASE_TIME);
    onUp.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Raise();
}

void Button::OnDisabled() {
    isPressed = false;
    squeezing.Stop();
    object().emphasis = 1;
}

void Button::Squeeze(float scale, float seconds) {
    if (pressedScale == 1) return;
    squeezing.Stop();
    squeezing = StartRoutine(Tween::To(Prop::Emphasis(object()), scale, seconds, Ease::Back));
}
