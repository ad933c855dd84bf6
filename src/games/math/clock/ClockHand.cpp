/*
 * Turns a hand to follow the finger, and reports to the clock manager when the drag ends.
 */
#include "games/math/clock/ClockHand.h"

#include <cmath>
#include <numbers>

#include "games/math/clock/ClockManager.h"

// The 90 degrees taken off make straight up read as 0. A pointer at 47 degrees gives (47 - 90) / 6
// = -7.17, which rounds to -7 and so to -42 degrees. Results run from -270 to 90.
float ClockHand::SnappedAngle(Vec2 pointer, Vec2 pivot) {
    const float degrees =
        std::atan2(pointer.y - pivot.y, pointer.x - pivot.x) * 180 / std::numbers::pi_v<float>;
    // Halves go to the even neighbour, as the default rounding mode does.
    return std::nearbyint((degrees - 90) / STEP) * STEP;
}

void ClockHand::OnCreated() {
    if (marker) marker->SetActive(false);
}

void ClockHand::OnPointerDown(const PointerEvent&) {
    if (marker) marker->SetActive(true);
}

void ClockHand::OnPointerUp(const PointerEvent&) {
    if (marker) marker->SetActive(false);
}

void ClockHand::OnDrag(const PointerEvent& event) {
    hand->rotation = SnappedAngle(event.position, hand->WorldPosition());
}

void ClockHand::OnEndDrag(const PointerEvent&) {
    if (marker) marker->SetActive(false);
    clockManager->OnHandDeselect();
}
