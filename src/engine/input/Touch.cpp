/*
 * Carries one finger through Begin, any number of Continue calls and End. A collider hit sends
 * everything to that object's touch handlers and rules out a drag; any other hit goes to the
 * nearest press handler, and a drag may take over later. Send ignores an empty Ref, so the phases
 * need not check which roles are filled.
 */
#include "engine/input/Touch.h"

#include "engine/input/Dispatch.h"
#include "engine/input/HitTest.h"
#include "engine/scene/World.h"

namespace {

// In units; wide enough that a small child's wobbly tap is still a tap.
constexpr float DRAG_THRESHOLD = 4.5f;

Hit TopHit(Vec2 pixel) {
    const std::vector<Hit> hits = HitsAt(pixel);
    return hits.empty() ? Hit{} : hits.front();
}

}  // namespace

PointerEvent Touch::EventFor(const Object* object, Vec2 from) const {
    const Camera& camera = object->GetScene().camera;
    const Vec2 position = camera.ToWorld(pixel);
    return {finger, position, camera.ToWorld(pressPixel), position - camera.ToWorld(from)};
}

template <class Handler>
void Touch::Send(const Ref<Object>& object, void (Handler::*callback)(const PointerEvent&), Vec2 from) const {
    if (object) Dispatch(object.Get(), callback, EventFor(object.Get(), from));
}

void Touch::Begin() {
    const Hit hit = TopHit(pixel);
    target = hit.object;
    if (hit.isCollider) {
        held = hit.object;
        Hover(hit.object);
        return Send(held, &TouchHandler::OnPress, pixel);
    }
    pressed = NearestWith<PressHandler>(hit.object);
    Send(pressed, &PressHandler::OnPointerDown, pixel);
    for (Object* object = hit.object; object; object = object->Parent()) {
        Send(object, &DragHandler::OnPotentialDrag, pixel);
    }
}

void Touch::Continue(Vec2 newPixel) {
    const Vec2 from = std::exchange(pixel, newPixel);
    Send(held, &TouchHandler::OnHold, from);
    // Hovering is looked at only when the finger moves.
    if (from == pixel) return;
    const Hit hit = TopHit(pixel);
    Hover(hit.isCollider ? hit.object : nullptr);
    if (hasDragged) {
        Send(dragged, &DragHandler::OnDrag, from);
    } else if (target && !held && Length(EventFor(target.Get(), pressPixel).delta) >= DRAG_THRESHOLD) {
        // The distance counts from the press, not the last move: two moves of 3 units in one line
        // make 6 and pass the threshold of 4.5. If no handler wants the drag, the next move asks
        // again.
        TryBeginDrag();
    }
}

void Touch::TryBeginDrag() {
    const PointerEvent event = EventFor(target.Get(), pressPixel);
    const auto wants = [&event](DragHandler* handler) { return handler->WantsDrag(event); };
    Object* taker = target.Get();
    while (taker && std::ranges::none_of(HandlersOf<DragHandler>(taker), wants)) taker = taker->Parent();
    if (!taker) return;

    dragged = taker;
    hasDragged = true;
    // Clearing the press keeps End from sending a second up or a click. An object that takes both
    // press and drag keeps its press and can still be clicked.
    if (pressed != dragged) Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp, pixel);
    Send(dragged, &DragHandler::OnBeginDrag, pressPixel);
    // The first drag repeats the delta since the press, so a handler that sums only OnDrag loses
    // no movement.
    Send(dragged, &DragHandler::OnDrag, pressPixel);
}

void Touch::Hover(Object* collider) {
    if (hovered.Get() == collider) return;
    // The new object is stored before the old one hears its exit.
    Send(std::exchange(hovered, collider), &TouchHandler::OnPointerExit, pixel);
    Send(hovered, &TouchHandler::OnPointerEnter, pixel);
}

void Touch::End(bool cancelled) {
    ended = true;
    // Decided before any callback runs, as the callbacks below may change what lies under the
    // finger.
    const bool clicks =
        !cancelled && pressed && NearestWith<PressHandler>(TopHit(pixel).object) == pressed.Get();
    Send(held, &TouchHandler::OnRelease, pixel);
    Hover(nullptr);
    Send(pressed, &PressHandler::OnPointerUp, pixel);
    if (clicks) Send(pressed, &PressHandler::OnPointerClick, pixel);
    Send(dragged, &DragHandler::OnEndDrag, pixel);
}
