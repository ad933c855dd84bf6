#pragma once

#include "engine/anim/Animator.h"
#include "framework/MainSoundManager.h"
#include "framework/utils/StaticFuncs.h"

// A message over a dimmer that stays until it is closed, and then removes itself.
class ConnectivityMessage final : public Component {
public:
    Ref<Animator> dimmer;

    void Close() {
        MainSoundManager::Get().BtnClickSound();
        StaticFuncs::TriggerAnimation(object().Get<Animator>());
        StaticFuncs::TriggerAnimation(*dimmer);
    }
    void DestroyAnimationEvent() { object().Destroy(); }

private:
    void OnFirstFrame() override { StaticFuncs::TriggerAnimation(*dimmer); }
};
