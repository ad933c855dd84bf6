/*
 * Triggers the animator of one part of the face at a time, either when a caller asks or from
 * repeating timers that call the same methods for the eyes and ears.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "framework/utils/StaticFuncs.h"

// Plays the small animations of Kuvo's face, on demand or as idle loops.
class KuvoFaceAnimator final : public Component {
public:
    // A part's animator must be set before its method is called, as it is dereferenced untested.
    Ref<Animator> eyes, ears, hair, mouth, nose, tongue;

    void PlayEyesAnimation() { StaticFuncs::TriggerAnimation(*eyes); }
    void PlayEarsAnimation() { StaticFuncs::TriggerAnimation(*ears); }
    void PlayHairAnimation() { StaticFuncs::TriggerAnimation(*hair); }
    void PlayMouthAnimation() { StaticFuncs::TriggerAnimation(*mouth); }
    void PlayNoseAnimation() { StaticFuncs::TriggerAnimation(*nose); }
    void PlayTongueAnimation() { StaticFuncs::TriggerAnimation(*tongue); }

    // Each call starts its own two loops. The different delays and pauses keep blinks and ear
    // movements from always falling together.
    void KuvoStartIdling() {
        KuvoBlink(1, 5);
        KuvoMoveEars(0, 8);
    }
    void KuvoStopIdling() { StopAllRoutines(); }

private:
    void KuvoBlink(float delay, float pauseBetween) {
        Every(delay, pauseBetween, [this] { PlayEyesAnimation(); });
    }
    void KuvoMoveEars(float delay, float pauseBetween) {
        Every(delay, pauseBetween, [this] { PlayEarsAnimation(); });
    }
};
