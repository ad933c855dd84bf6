#pragma once

#include "engine/Game.h"
#include "engine/input/Handlers.h"

class ClockManager;

// The grip of a clock hand: dragging it turns the hand about its pivot in steps of one minute mark
// (6 degrees), and letting go checks the clock. It turns whether or not the game takes answers, as a
// real clock's hands would.
class ClockHand final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float STEP = 6;  // Degrees.

    Ref<ClockManager> clockManager;
    Ref<Object> hand;    // The object turned; the grip lies within it.
    Ref<Object> marker;  // Shown while the hand is pressed.

    // The hand's rotation for the pointer at `pointer` about the pivot at `pivot`, both in the world.
    static float SnappedAngle(Vec2 pointer, Vec2 pivot);

private:
    void OnCreated() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
};
