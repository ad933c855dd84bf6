#pragma once

#include "engine/Game.h"

// Sets its children drifting, from random places and at staggered speeds, whenever it is shown.
class Clouds final : public Component {
public:
    float minSpeed = 1;
    float maxSpeed = 3;

    void ResetClouds() {
        const auto count = static_cast<float>(object().ChildCount());
        for (Object* cloud : object().Children()) {
            auto& animator = cloud->Get<Animator>();
            animator.speed = Lerp(minSpeed, maxSpeed, static_cast<float>(cloud->SiblingIndex()) / count);
            animator.Play("cloud_fly", Random::Range(0.0f, 1.0f));
        }
    }

private:
    void OnEnabled() override { ResetClouds(); }
};
