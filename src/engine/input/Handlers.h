#pragma once

#include "engine/scene/Object.h"

// One finger, or the mouse, as a handler sees it. Positions are in the world of the pressed object.
struct PointerEvent {
    int finger = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};   // Since the last event; in OnBeginDrag, since the press.
    Vec2 scroll{};  // Wheel notches, up and right positive.
};

// A component takes part in input by also deriving from these.

// Presses on a HitArea go to the nearest object with a PressHandler, from the one hit upwards.
// Every down is followed by an up; a click follows if the finger left from the same object and no
// other object took the press as a drag.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// Drags from a HitArea go to the nearest object with a DragHandler that wants them.
class DragHandler {
public:
    // Asked when the finger has moved far enough; declining passes the drag to the parents.
    virtual bool WantsDrag(const PointerEvent&) { return true; }
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// Makes the Colliders of its own object pressable. The pressed object keeps the finger until it lifts.
class TouchHandler {
public:
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnHold(const PointerEvent&) {}  // Every frame, moved or not.
    virtual void OnRelease(const PointerEvent&) {}
    // A finger that is down came onto, or left or was lifted from, the collider.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~TouchHandler() = default;
};

class Collider;

// Hears when a Collider of its own object overlaps one of another object in the same scene.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};
