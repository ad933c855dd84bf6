#pragma once

#include "engine/scene/Object.h"

// Blinks once or twice at random intervals by swapping two pictures.
class KuvoEyeBlink final : public Component {
public:
    Ref<Object> openEyes;
    Ref<Object> closedEyes;
    float minBlinkTime = 2;
    float maxBlinkTime = 6;
    float blinkDuration = 0.1f;

private:
    void OnFirstFrame() override { StartRoutine(Blink()); }
    void OnDisabled() override { SetClosed(false); }
    Routine Blink();
    void SetClosed(bool closed);
};
