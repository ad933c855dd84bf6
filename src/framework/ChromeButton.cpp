/*
 * Flipping the button plays its matching animation, and showing it again picks the look from
 * `interactable`.
 */
#include "framework/ChromeButton.h"

#include "engine/anim/Animator.h"

void ChromeButton::TriggerEnabled() {
    interactable = !interactable;
    object().Get<Animator>().Play(interactable ? "in" : "out");
}

void ChromeButton::OnEnabled() {
    // Starts invisible, leaving it to the animation to bring the button in.
    object().alpha = 0;
    object().Get<Animator>().Play(interactable ? "in" : "hidden");
}
