/*
 * Turns a dragged height into the column's scale, then into a temperature, and updates the
 * backdrop and the degree mark from that. The backdrop uses two layers: the current band's picture
 * stands opaque, and the next warmer one is blended by its opacity. Both choices rest on
 * backgroundSets being ordered from warmest to coldest.
 */
#include "games/math/thermometer/Thermometer.h"

#include <cmath>

namespace {

// Maps linearly without clamping, so values outside the range run on beyond the target. The two
// source ends must differ, or it divides by zero.
float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return toLow + (value - fromLow) * (toHigh - toLow) / (fromHigh - fromLow);
}

}  // namespace

void Thermometer::OnCreated() {
    // With the default range, 0 degrees lies 20 / 50 = 0.4 of the way up, a scale of 0.11 + 0.4 *
    // 0.89 = 0.466.
    bar->scale.y = Remap(currentTemp, MIN_TEMP_VALUE, MAX_TEMP_VALUE, MIN_SCALE, MAX_SCALE);
    SetBackgrounds();
}

void Thermometer::DragTo(float height) {
    const float low = bottom->WorldPosition().y, high = top->WorldPosition().y;
    // The top marker must not lie below the bottom one, as std::clamp needs ordered bounds.
    const float clamped = std::clamp(height, low, high);
    bar->scale.y = Remap(clamped, low, high, MIN_SCALE, MAX_SCALE);
    currentTemp = Remap(bar->scale.y, MIN_SCALE, MAX_SCALE, MIN_TEMP_VALUE, MAX_TEMP_VALUE);
    SetBackgrounds();
    if (!tempPointer) return;
    const auto& marks = tempPointer->Children();
    // The old mark goes off before prevPointer changes. The size check covers a list with fewer
    // marks than degrees.
    if (prevPointer < static_cast<int>(marks.size())) marks[prevPointer]->SetActive(false);
    // With a top of 30, a reading of 12.4 rounds to 12 and shows child 18.
    const float fromTop = MAX_TEMP_VALUE - std::nearbyint(currentTemp);  // Halves go to the even degree.
    prevPointer = std::clamp(static_cast<int>(fromTop), 0, 50);
    if (prevPointer < static_cast<int>(marks.size())) marks[prevPointer]->SetActive(true);
    shownMark = prevPointer;
}

const Thermometer::BackgroundSet& Thermometer::GetClosestSet() const {
    for (const BackgroundSet& set : backgroundSets) {
        // The first match is the warmest only because of the list's order.
        if (static_cast<float>(set.degrees) <= currentTemp) return set;
    }
    return backgroundSets.back();
}

const Thermometer::BackgroundSet& Thermometer::GetFadingSet(const BackgroundSet& currentSet) const {
    // Finds the index by address, so the argument must be a reference into backgroundSets, not a
    // copy.
    const auto index = &currentSet - backgroundSets.data();
    return index == 0 ? currentSet : backgroundSets[index - 1];
}

void Thermometer::SetBackgrounds() {
    if (backgroundSets.empty()) return;
    const BackgroundSet& current = GetClosestSet();
    staticBackground->picture = current.background;
    staticBackground->color.a = 1;
    const BackgroundSet& fading = GetFadingSet(current);
    fadingBackground->picture = fading.background;
    // At the warm end both layers hold the same picture, so there is nothing to blend.
    if (&fading == &current) return;
    const float opacity =
        Remap(currentTemp, static_cast<float>(fading.degrees), static_cast<float>(current.degrees), 1, 0);
    fadingBackground->color.a = std::clamp(opacity, 0.0f, 1.0f);
}
