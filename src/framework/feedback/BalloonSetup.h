#pragma once

#include "engine/Game.h"
#include "engine/input/Handlers.h"

// One balloon of the end screen: scattered and tinted at random, and popped by a touch.
class BalloonSetup final : public Component {
public:
    Ref<Object> balloonObject;
    Ref<Animator> balloonAnimator;
    Ref<Sprite> balloonSprite;
    float offSet = 35;
    float balloonDestroyTimer = 0.21f;

    void BalloonAnimation();

private:
    void OnFirstFrame() override;
};
