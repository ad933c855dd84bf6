/*
 * Moves an object with the finger that pressed it and settles the outcome on release. Trigger
 * callbacks note the zone under the object during the drag; OnRelease then either slides it into
 * that zone and raises dropEvent, or raises releaseEvent and usually slides it back. The static
 * events reach all draggables, which is how one drag turns off the colliders of the others.
 */
#include "framework/drag/DragAndDrop.h"

#include "engine/anim/Tween.h"

namespace Kuvo {
namespace {

constexpr float SLIDE_TIME = 0.5f;
// Distance per Update, not per second.
constexpr float PULL_BACK_STEP = 10;

}  // namespace

void DragAndDrop::OnCreated() {
    initialPosition = object().WorldPosition();
    initialLocalPosition = object().position;
}

void DragAndDrop::OnFirstFrame() {
    if (disableOthersOnDrag) {
        dragStartEvent.AddOnce(this, &DragAndDrop::OnDragStart);
        releaseEvent.AddOnce(this, &DragAndDrop::OnDragRelease);
    }
    if (enableOthersAfterDrop) dropEvent.AddOnce(this, &DragAndDrop::OnDrop);
}

void DragAndDrop::SetDraggable(bool draggable) {
    col().SetEnabled(draggable);
    isEnabled = draggable;
    // Ends a drag under way, so that no finger stays attached to an object that can't be dragged.
    if (!draggable) EndDrag();
}

void DragAndDrop::Reset() {
    // A slide still running would move the object away again.
    slide.Stop();
    object().SetWorldPosition(initialPosition);
}

void DragAndDrop::ResetToLocalPosition() {
    slide.Stop();
    object().position = initialLocalPosition;
}

void DragAndDrop::OnDragStart(DragAndDrop& dragObj) {
    if (&dragObj != this) col().SetEnabled(false);
}

void DragAndDrop::OnDragRelease(DragAndDrop& dragObj) {
    if (&dragObj != this) col().SetEnabled(true);
}

void DragAndDrop::OnPress(const PointerEvent& event) {
    // A second finger is ignored while the first holds the object.
    if (!isEnabled || finger) return;
    slide.Stop();
    dragStartEvent.Raise(*this);
    col().SetEnabled(true);
    // Keeps the grip point: with the object at (10, 0) and the finger at (12, 3) the offset is
    // (-2, -3), so the object doesn't jump to the finger.
    mOffset = object().WorldPosition() - event.position;
    finger = event.finger;
    // A zone the object still lies in is found again through OnTriggerStay.
    currentDropZone = nullptr;
    isFinished = false;
    MoveEffect();
}

void DragAndDrop::OnHold(const PointerEvent& event) {
    if (finger != event.finger) return;
    object().SetWorldPosition(event.position + mOffset);
    MoveEffect();
}

void DragAndDrop::OnRelease(const PointerEvent& event) {
    if (finger != event.finger) return;
    EndDrag();
    if (currentDropZone) {
        // Set before Disable, because OnTriggerExit then leaves currentDropZone alone, and the
        // slide below still needs it. This path raises no releaseEvent; dropEvent follows when the
        // slide ends.
        isFinished = true;
        Disable();
        slide = StartRoutine(SlideIntoZone(currentDropZone));
        return;
    }
    releaseEvent.Raise(*this);
    if (wrongDropZone) incorrectAnswerEvent.Raise();
    if (!allowRandomDragPlacement) slide = StartRoutine(SlideTo(initialPosition));
}

void DragAndDrop::EndDrag() {
    // The exchange clears the finger and tells whether there was one, so the effect is disabled
    // just once for each drag.
    if (std::exchange(finger, std::nullopt) && dragEffect) dragEffect->Disable();
}

void DragAndDrop::MoveEffect() {
    if (!dragEffect) return;
    dragEffect->object().SetWorldPosition(object().WorldPosition());
    dragEffect->Enable();
}

void DragAndDrop::OnTriggerEnter(Collider& other) {
    DropZone* zone = other.object().Find<DropZone>();
    if (isFinished || !isEnabled || !zone) return;
    if (std::ranges::count(zone->correctObjects, Ref<Object>(object())) == 0) {
        wrongDropZone = true;
    } else if (!currentDropZone) {
        // The first matching zone is kept until the object leaves it, even if it touches another
        // on the way.
        currentDropZone = zone;
    }
}

void DragAndDrop::OnTriggerExit(Collider& other) {
    wrongDropZone = false;
    if (!isFinished && currentDropZone.Get() == other.object().Find<DropZone>()) currentDropZone = nullptr;
}

Routine DragAndDrop::SlideTo(Vec2 end) {
    const Vec2 start = object().WorldPosition();
    co_await Tween::Run(SLIDE_TIME, Ease::Linear,
                        [&](float t) { object().SetWorldPosition(Lerp(start, end, t)); });
}

Routine DragAndDrop::SlideIntoZone(Ref<DropZone> zone) {
    object().rotation = 0;
    co_await SlideTo(zone->object().WorldPosition());
    // The zone may have been destroyed during the slide; then no drop is reported.
    if (zone) dropEvent.Raise(*this, *zone);
}

// Pulls an object that was left outside its area back towards it.
void DragAndDrop::Update() {
    if (!isEnabled || finger || isFinished || !draggableAreaBorders) return;
    const Rect area = draggableAreaBorders->WorldBounds();
    // The pull ends as soon as the object touches the area, not at its centre.
    if (area.Touches(col().WorldBounds())) return;
    object().SetWorldPosition(MoveTowards(object().WorldPosition(), area.Center(), PULL_BACK_STEP));
}

}  // namespace Kuvo
