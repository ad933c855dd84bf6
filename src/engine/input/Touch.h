#pragma once

#include "engine/input/Handlers.h"

// One finger from its landing to its lifting; it tells the objects involved what it does.
class Touch {
public:
    Touch(int finger, Vec2 pixel) : finger(finger), pixel(pixel), pressPixel(pixel) {}

    void Begin();
    void Continue(Vec2 newPixel);
    void End(bool cancelled);

    // Whether a DragHandler, such as a scroll view, has taken this touch.
    bool IsDragging() const { return hasDragged; }
    bool HasEnded() const { return ended; }
    // The object it landed on, if any.
    Object* Target() const { return target.Get(); }

    int finger;
    Vec2 pixel;
    Vec2 pressPixel;

private:
    PointerEvent EventFor(const Object* object, Vec2 from) const;
    template <class Handler>
    void Send(const Ref<Object>& object, void (Handler::*callback)(const PointerEvent&), Vec2 from) const;
    void TryBeginDrag();
    void Hover(Object* collider);

    Ref<Object> target;
    Ref<Object> pressed;  // Has a PressHandler.
    Ref<Object> dragged;  // Has a DragHandler.
    Ref<Object> held;     // Has a TouchHandler, as has `hovered`.
    Ref<Object> hovered;
    bool hasDragged = false;
    bool ended = false;
};
