/*
 * Plays a state only when the wanted visibility differs from the current one, so AwaitLoad can
 * repeat its request every frame without restarting the animation.
 */
#include "shell/LoadingBar.h"

#include "engine/anim/Animator.h"

void LoadingBar::TriggerShow() {
    isShown = !isShown;
    object().Get<Animator>().Play(isShown ? "in" : "out");
}

void LoadingBar::TriggerShowLoadingBar() {
    if (isShown != toShow) TriggerShow();
}

void LoadingBar::TriggerShowWithoutAnimation() {
    if (isShown == toShow) return;
    isShown = toShow;
    object().Get<Animator>().Play(isShown ? "shown" : "hidden");
}
