#pragma once

#include "engine/anim/Animator.h"

// Has its object's animator fade it in, once.
class BackgroundFadeIn final : public Component {
    void OnCreated() override {
        object().Get<Animator>().SetTrigger("DoAppear");
        Remove();
    }
};
