#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/input/Handlers.h"
#include "engine/input/HitArea.h"

// A pressable rectangle. It answers a press at once by shrinking a little and with `pressSound`.
class Button : public HitArea, public PressHandler {
public:
    Event<> onClick;
    Event<> onDown;
    Event<> onUp;
    bool interactable = true;  // When off it still catches the pointer, and does nothing.
    float pressedScale = 0.92f;
    AudioClip pressSound;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisabled() override;

private:
    void Squeeze(float scale, float seconds);

    RoutineHandle squeezing;
    bool isPressed = false;
};
