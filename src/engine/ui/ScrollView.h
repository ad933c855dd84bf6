#pragma once

#include "engine/core/Event.h"
#include "engine/input/Handlers.h"
#include "engine/input/HitArea.h"

// Lets a finger or the wheel slide `content`, a child, behind its object's rectangle, with inertia and
// soft ends. A drag across its axis passes to the parents. Put a Mask beside it to hide the overhang.
class ScrollView : public HitArea, public DragHandler {
public:
    enum Axis { Horizontal = 0, Vertical = 1 };

    Axis axis;
    Ref<Object> content;
    float velocity = 0;        // Of the content along the axis, in units a second.
    float retention = 0.135f;  // The share of its speed that a glide keeps after a second.
    Event<> onDragBegan;       // Also for the wheel.
    Event<> onDragEnded;

    explicit ScrollView(Axis axis) : axis(axis) {}

    // How far the content has slid from its start, which is the left or the top.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    bool IsDragged() const { return finger.has_value(); }

    bool WantsDrag(const PointerEvent& event) override;
    void OnPotentialDrag(const PointerEvent&) override { velocity = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    bool IsAtRest() const override;
    void OnDisabled() override;

private:
    float Forward() const { return axis == Horizontal ? -1.0f : 1.0f; }
    void Slide(float distance) { content->position[axis] += distance * Forward(); }
    void Glide(float delta);

    std::optional<int> finger;
    float draggedThisFrame = 0;
};
