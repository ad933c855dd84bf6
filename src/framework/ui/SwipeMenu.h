#pragma once

#include "engine/ui/ScrollView.h"

// For a scroll view's content: the child nearest to the scroll position stands out, and the buttons
// rest for a moment after a finger lifts.
class SwipeMenu final : public Component {
public:
    float clickCooldown = 0.4f;

    explicit SwipeMenu(ScrollView& scrollView) : scrollView(scrollView), lastScrollTime(-clickCooldown) {}

    int NearestPage() const;

private:
    void Update() override;

    Ref<ScrollView> scrollView;
    float lastScrollTime;
};
