#pragma once

#include "engine/core/Event.h"
#include "engine/ui/ScrollView.h"

// Tells when the ScrollView of its object starts to scroll, and when it has all but come to rest.
class ScrollDetect final : public Component {
public:
    Event<> startScrolling;
    Event<> endScrolling;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnScrollBegan();
    Routine WatchVelocity();

    Ref<ScrollView> contentSR;
    RoutineHandle check;
    bool scrolling = false;
};
