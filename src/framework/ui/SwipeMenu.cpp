/*
 * Each frame finds the page nearest to the scroll offset, eases it towards full size and the
 * others towards a smaller one, and switches their buttons by the time since the last release.
 */
#include "framework/ui/SwipeMenu.h"

#include "engine/Game.h"

namespace {

constexpr float OTHER_PAGE_SCALE = 0.8f;
constexpr float SCALE_STEP = 0.1f;  // The share of the way that is covered each frame.
constexpr float SETTLED = 0.002f;

}  // namespace

int SwipeMenu::NearestPage() const {
    const float range = scrollView->MaxOffset();
    // Content too short to scroll has a range of 0 and must not divide by it; it counts as the
    // first page.
    const float position = range > 0 ? Clamp01(scrollView->Offset() / range) : 0;
    // With five pages, 0.6 of the range gives 2.4 and so page 2.
    return Round(position * static_cast<float>(std::max(0, object().ChildCount() - 1)));
}

void SwipeMenu::Update() {
    if (Input().WasReleased()) lastScrollTime = Time::Now();
    const int nearest = NearestPage();
    for (Object* page : object().Children()) {
        const float target = page->SiblingIndex() == nearest ? 1 : OTHER_PAGE_SCALE;
        const float scale = Lerp(page->scale.x, target, SCALE_STEP);
        // Lerp covers only a share of what is left, so the snap is what ends the approach.
        page->SetScale(std::abs(scale - target) < SETTLED ? target : scale);
        if (auto* button = page->Find<Button>())
            button->interactable = Time::Now() - lastScrollTime >= clickCooldown;
    }
}
