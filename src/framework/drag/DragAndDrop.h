#pragma once

#include "engine/core/Event.h"
#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"
#include "framework/drag/DragEffect.h"
#include "framework/drag/DropZone.h"

namespace Kuvo {

// Lets a child drag its object, which needs a Collider, into a DropZone. It only moves the object and
// tells what happened; the game decides what that means.
class DragAndDrop final : public Component, public TouchHandler, public TriggerHandler {
public:
    static inline Event<DragAndDrop&> dragStartEvent;
    static inline Event<DragAndDrop&> releaseEvent;          // Let go outside any zone of its own.
    static inline Event<DragAndDrop&, DropZone&> dropEvent;  // Has slid into a zone of its own.
    static inline Event<> incorrectAnswerEvent;              // Let go over a wrong zone.

    bool disableOthersOnDrag = true;
    bool enableOthersAfterDrop = false;
    bool allowRandomDragPlacement = false;  // It stays where it is let go.
    Ref<Collider> draggableAreaBorders;
    Ref<DragEffect> dragEffect;
    std::string objectName;
    Vec2 initialPosition{};  // Both are taken at creation.
    Vec2 initialLocalPosition{};

    // An object can be dragged only after Enable.
    void Enable() { SetDraggable(true); }
    void Disable() { SetDraggable(false); }
    void Reset();
    void ResetToLocalPosition();
    bool IsDragging() const { return finger.has_value(); }

    void OnPress(const PointerEvent& event) override;
    void OnHold(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override { EndDrag(); }
    void Update() override;

    void OnDragStart(DragAndDrop& dragObj);
    void OnDragRelease(DragAndDrop& dragObj);
    void OnDrop(DragAndDrop& dragObj, DropZone&) { OnDragRelease(dragObj); }

    Collider& col() const { return object().Get<Collider>(); }
    void SetDraggable(bool draggable);
    void EndDrag();
    void MoveEffect();
    Routine SlideTo(Vec2 end);
    Routine SlideIntoZone(Ref<DropZone> zone);

    std::optional<int> finger;
    Vec2 mOffset{};
    Ref<DropZone> currentDropZone;
    RoutineHandle slide;
    bool isEnabled = false;
    bool isFinished = false;
    bool wrongDropZone = false;
};

}  // namespace Kuvo
