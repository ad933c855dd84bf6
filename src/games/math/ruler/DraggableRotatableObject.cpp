/*
 * Turns finger events into movement of the ruler. Press, hold and release record where up to two
 * fingers are, while Update compares those positions with the ones last applied and moves or turns
 * the object by the difference. Outside the borders Update walks the object home instead. Reset
 * starts a shake loop that runs until a press.
 */
#include "games/math/ruler/DraggableRotatableObject.h"

namespace {

// Counter-clockwise, in degrees, from -180 to 180.
float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) * 180 / PI;
}

Vec2 Turned(Vec2 v, float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Whether a press at `p` may stand for a finger last seen at `last`.
bool MayTrack(const std::optional<Vec2>& last, Vec2 p) {
    // With no last position any press will do. With one at (0, 0), a press at (30, 0) passes,
    // while one at (50, 0) or exactly at (0, 0) does not.
    if (!last) return true;
    const float distance = Distance(*last, p);
    return distance > 0 && distance < DraggableRotatableObject::TRACKING_RADIUS;
}

}  // namespace

void DraggableRotatableObject::OnCreated() {
    if (animator) animator->SetEnabled(false);
    objectCollider = object().Get<Collider>();
    startingPos = object().WorldPosition();
}

void DraggableRotatableObject::Reset() {
    StopAllRoutines();  // One loop at a time.
    StartRoutine(DoShake());
}

// Waits first, so shakes begin about 7, 16 and 25 seconds after Reset. The loop has no exit of its
// own and ends through StopAllRoutines.
Routine DraggableRotatableObject::DoShake() {
    while (true) {
        co_await Seconds{SHAKE_DELAY};
        if (animator) animator->SetEnabled(true);
        co_await Seconds{SHAKE_TIME};
        if (animator) animator->SetEnabled(false);
    }
}

bool DraggableRotatableObject::IsInsideBorders() const {
    return !borders || objectCollider->WorldBounds().Touches(borders->WorldBounds());
}

void DraggableRotatableObject::Update() {
    // The walk back ends as soon as the bounds touch again, because this branch then takes over,
    // so the object need not reach startingPos.
    if (IsInsideBorders()) {
        if (touchCount == 0) return;
        moveEvent.Raise();
        return SetDraggedPosition();
    }
    object().SetWorldPosition(MoveTowards(object().WorldPosition(), startingPos, RETURN_STEP));
}

void DraggableRotatableObject::OnPress(const PointerEvent& event) {
    if (animator) animator->SetEnabled(false);
    // Without this the loop would switch the animator on again in the middle of a drag.
    StopAllRoutines();
    if (touchCount >= 2) return;
    if (++touchCount == 1) {
        if (audioSource) audioSource->PlayOneShot(liftSound);
        if (look) look->emphasis = LIFTED;
    }
    const Vec2 p = event.position;
    if (touchCount == 2 && MayTrack(pointer2PrevPos, p)) {
        // Position and previous position start equal, so the press itself counts as no movement
        // and the ruler does not jump.
        pointer2PrevPos = p;
        pointer2 = Pointer{event.finger, p};
    } else if (touchCount == 1 && MayTrack(pointer1PrevPos, p)) {
        pointer1PrevPos = p;
        pointer1 = Pointer{event.finger, p};
    }
}

// Every frame for each finger that pressed the ruler, until it lifts.
void DraggableRotatableObject::OnHold(const PointerEvent& event) {
    for (std::optional<Pointer>* pointer : {&pointer1, &pointer2}) {
        if (*pointer && (*pointer)->finger == event.finger) (*pointer)->position = event.position;
    }
}

// The finger that stays, if it is the first, drags on from where it is.
void DraggableRotatableObject::OnRelease(const PointerEvent&) {
    if (touchCount == 1) {
        pointer1PrevPos.reset();
    } else if (pointer1) {
        pointer1PrevPos = pointer1->position;
    }
    pointer2PrevPos.reset();
    touchCount = std::max(touchCount - 1, 0);
    if (touchCount == 0 && look) look->emphasis = 1;
}

void DraggableRotatableObject::OnTriggerExit(Collider& other) {
    if (other.object().tag == "Boundaries") Log::Info("out of boundaries");
}

void DraggableRotatableObject::SetDraggedPosition() {
    if (!pointer1) return;
    const Vec2 p1 = pointer1->position;
    const float c = pointer1PrevPos ? Distance(*pointer1PrevPos, p1) : 0;
    if (touchCount == 1 && c > 0) {
        object().SetWorldPosition(object().WorldPosition() + p1 - *pointer1PrevPos);
    } else if (touchCount == 2 && pointer2) {
        const Vec2 q = object().WorldPosition();
        const Vec2 p2 = pointer2->position;
        const float h = pointer2PrevPos ? Distance(*pointer2PrevPos, p2) : 0;
        if (h > 0) TurnAround(p1, *pointer2PrevPos, p2);
        if (c > 0) TurnAround(p2, *pointer1PrevPos, p1);
        if (c > 0 || h > 0) {
            // The finger that moved further sets the slide, the first on a tie. Its movement is
            // above 0 here, so its previous position exists. With q at (0, 0) and rotation 0, a
            // finger going from x 30 to 40 slides the ruler by 10, and one going from -30 to -40
            // by -10.
            const bool firstMoves = c >= h;
            const Vec2 now = firstMoves ? p1 : p2;
            const Vec2 last = firstMoves ? *pointer1PrevPos : *pointer2PrevPos;
            const float d = Distance(q, now) - Distance(q, last);
            SlideAlong(q.x < now.x ? d : -d);
        }
        pointer2PrevPos = p2;
    }
    // Stored without the shift that KeepInSight may add, so a finger that pushed past the edge
    // moves the ruler again as soon as it turns back.
    pointer1PrevPos = p1;
    KeepInSight();
}

// Pushes the ruler back inside `inSight`, or centres it on an axis along which it is longer.
void DraggableRotatableObject::KeepInSight() {
    if (!inSight) return;
    const Rect bounds = object().WorldBounds();
    Vec2 shift{};
    for (int axis = 0; axis < 2; ++axis) {
        // Once this test fails the ruler is shorter than the area and can stick out on one side at
        // most, so one shift is enough: an edge at -180 against a minimum of -176 gives 4.
        if (bounds.Size()[axis] >= inSight->Size()[axis]) {
            shift[axis] = inSight->Center()[axis] - bounds.Center()[axis];
        } else if (bounds.min[axis] < inSight->min[axis]) {
            shift[axis] = inSight->min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] > inSight->max[axis]) {
            shift[axis] = inSight->max[axis] - bounds.max[axis];
        }
    }
    if (shift != Vec2{}) object().SetWorldPosition(object().WorldPosition() + shift);
}

// Turns about the view axis around `pivot` by the angle from `from` to `to`, both seen from the pivot.
void DraggableRotatableObject::TurnAround(Vec2 pivot, Vec2 from, Vec2 to) {
    const float degrees = SignedAngle(from - pivot, to - pivot);
    // With the pivot at (0, 0) and a turn of 90, a position of (20, 0) becomes (0, 20).
    object().SetWorldPosition(pivot + Turned(object().WorldPosition() - pivot, degrees));
    object().rotation += degrees;
}

void DraggableRotatableObject::SlideAlong(float distance) {
    object().SetWorldPosition(object().WorldPosition() + Direction(object().rotation) * distance);
}
