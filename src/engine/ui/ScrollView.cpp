/*
 * Slides the content by finger, wheel or momentum. During a drag OnDrag moves it at once and adds
 * up the distance, from which LateUpdate works out a velocity; without a finger, Glide spends that
 * velocity and pulls the content back from beyond its ends. Offsets grow away from the start on
 * both axes, while velocity follows the raw axis, and Forward converts between them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"

namespace {

constexpr float OVERPULL_RESISTANCE = 0.35f;
constexpr float SPRING_RATE = 12;
constexpr float VELOCITY_SMOOTHING = 0.4f;
constexpr float SLOWEST_GLIDE = 2;
constexpr float SETTLED_DISTANCE = 0.05f;
constexpr float WHEEL_SPEED = 90;

}  // namespace

float ScrollView::Offset() const {
    const Rect view = object().LocalRect();
    const Rect held = content->ToParent() * content->LocalRect();
    return axis == Horizontal ? view.min.x - held.min.x : held.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, content->RectSize()[axis] - object().RectSize()[axis]);
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    Slide(offset - Offset());
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
    return !finger && std::abs(event.delta[axis]) >= std::abs(event.delta[1 - axis]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    finger = event.finger;
    onDragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    const Affine toLocal = object().ToWorld().Inverse();
    // The delta is a direction and not a point, so the shift that the transform adds is taken off
    // again.
    const float moved = (toLocal * event.delta - toLocal.origin)[axis];
    const float wanted = Offset() + moved * Forward();
    // The limits widen to the present offset, so content already past an end doesn't jump back. At
    // offset 100 of 100, a pull of 10 more gives allowed 100 and wanted 110, and the content moves
    // 3.5.
    const float allowed = std::clamp(wanted, std::min(0.0f, Offset()), std::max(MaxOffset(), Offset()));
    Slide(Lerp(allowed, wanted, OVERPULL_RESISTANCE) - Offset());
    draggedThisFrame += moved;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger != event.finger) return;
    finger.reset();
    onDragEnded.Raise();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    velocity -= event.scroll[axis] * WHEEL_SPEED;
    onDragBegan.Raise();
}

bool ScrollView::IsAtRest() const {
    return !content || (!finger && draggedThisFrame == 0 && velocity == 0 &&
                        Offset() == std::clamp(Offset(), 0.0f, MaxOffset()));
}

void ScrollView::LateUpdate() {
    const float delta = Time::Delta();
    if (!content || delta <= 0) return;
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    if (finger) {
        velocity = Lerp(velocity, dragged / delta, VELOCITY_SMOOTHING);
    } else {
        Glide(delta);
    }
}

void ScrollView::Glide(float delta) {
    content->position[axis] += velocity * delta;
    velocity *= std::pow(retention, delta);
    const float overshoot = Offset() - std::clamp(Offset(), 0.0f, MaxOffset());
    if (std::abs(overshoot) > SETTLED_DISTANCE) {
        // In a frame of 1/60 second the pull is 0.2: an overshoot of 10 shrinks to 8, and the
        // velocity falls to 0.6 of itself.
        const float pull = Clamp01(SPRING_RATE * delta);
        Slide(-overshoot * pull);
        velocity *= Clamp01(1 - 2 * pull);
    }
    if (std::abs(velocity) < SLOWEST_GLIDE) velocity = 0;
}

void ScrollView::OnDisabled() {
    finger.reset();
    velocity = 0;
}
