#pragma once

#include "engine/core/Event.h"
#include "engine/input/Handlers.h"
#include "engine/input/HitArea.h"

// A paging carousel: the children of `panel` lie side by side behind the object's rectangle, and a
// sideways drag turns from one to the next.
class PageSwiper final : public HitArea, public DragHandler {
public:
    float percentThreshold = 0.2f;  // The share of the width that a drag must cover to turn the page.
    float easing = 0.5f;            // Seconds of the glide.
    Event<int> onPageChanged;

    explicit PageSwiper(Object& panel) : panel(panel) {}

    Object& AddPage();
    void RemoveAllPages();

    int PageCount() const { return panel->ChildCount(); }
    int CurrentPage() const { return currentPage; }  // From 0.
    // A page beyond either end means that end.
    void GoToPage(int page);

    bool WantsDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnEnabled() override { panel->position.x = RestingX(); }
    float Width() const { return object().RectSize().x; }
    float RestingX() const { return -Width() * static_cast<float>(currentPage); }

    Ref<Object> panel;
    int currentPage = 0;
    RoutineHandle glide;
};
