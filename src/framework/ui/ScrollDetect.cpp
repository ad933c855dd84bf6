/*
 * The start of a drag raises startScrolling and launches a routine that polls the speed and raises
 * endScrolling once it has dropped.
 */
#include "framework/ui/ScrollDetect.h"

namespace {

constexpr float CHECK_INTERVAL = 0.1f;
constexpr float RESTING_SPEED = 5;

}  // namespace

void ScrollDetect::OnCreated() {
    contentSR = object().Get<ScrollView>();
    contentSR->onDragBegan.Add(this, &ScrollDetect::OnScrollBegan);
}

void ScrollDetect::OnDisabled() {
    if (std::exchange(scrolling, false)) endScrolling.Raise();
}

void ScrollDetect::OnScrollBegan() {
    scrolling = true;
    startScrolling.Raise();
    // A drag that begins before the last scroll has settled replaces its watcher, so
    // startScrolling is raised twice but endScrolling once.
    check.Stop();
    check = StartRoutine(WatchVelocity());
}

Routine ScrollDetect::WatchVelocity() {
    do {
        co_await Seconds{CHECK_INTERVAL};
    } while (std::abs(contentSR->velocity) > RESTING_SPEED);
    scrolling = false;
    endScrolling.Raise();
}
