/*
 * Slides one panel sideways so that the current page rests at minus its index times the width. A
 * drag moves the panel directly; its end picks a page and leaves the glide to GoToPage, which
 * raises onPageChanged even when the page stays the same.
 */
#include "framework/ui/PageSwiper.h"

#include "engine/anim/Tween.h"

Object& PageSwiper::AddPage() {
    // Counted before the child is added: with two pages of width 300, the third lands at 600.
    const float x = Width() * static_cast<float>(PageCount());
    return panel->AddChild("Page", {.at = {x, 0}, .size = object().RectSize()});
}

void PageSwiper::RemoveAllPages() {
    glide.Stop();
    panel->DestroyChildren();
    panel->position.x = 0;
    currentPage = 0;
}

void PageSwiper::GoToPage(int page) {
    currentPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
    glide.Stop();
    glide = StartRoutine(Tween::To(Prop::X(*panel), RestingX(), easing));
    onPageChanged.Raise(currentPage);
}

bool PageSwiper::WantsDrag(const PointerEvent& event) {
    return std::abs(event.delta.x) >= std::abs(event.delta.y);
}

void PageSwiper::OnDrag(const PointerEvent& event) {
    glide.Stop();
    panel->position.x = RestingX() + event.position.x - event.pressPosition.x;
}

void PageSwiper::OnEndDrag(const PointerEvent& event) {
    // Positive when the finger went left: from 200 to 110 on a width of 300 is 0.3, which turns
    // forward.
    const float share = (event.pressPosition.x - event.position.x) / Width();
    const int step = share > 0 ? 1 : -1;
    GoToPage(std::abs(share) >= percentThreshold ? currentPage + step : currentPage);
}
