#pragma once

#include "engine/Game.h"

// The instrument: a column that the child drags up and down between the ends of its scale. It reads
// the temperature from the column's height, shows the mark of the whole degree it stands at, and
// cross-fades the backdrop between the pictures of neighbouring temperature bands.
class Thermometer final : public Component, public DragHandler {
public:
    static constexpr float MIN_SCALE = 0.11f;  // The column's vertical scale at the bottom of the scale.
    static constexpr float MAX_SCALE = 1.0f;   // And at its top.

    // A backdrop and the lowest temperature at which it is shown.
    struct BackgroundSet {
        int degrees = 0;
        Picture background;
    };

    float MIN_TEMP_VALUE = -20;
    float MAX_TEMP_VALUE = 30;

    Ref<Object> bar;
    Ref<Object> top, bottom;
    Ref<Sprite> staticBackground, fadingBackground;
    std::vector<BackgroundSet> backgroundSets;  // Warmest first.
    // Its children mark the whole degrees: child 0 the top of the scale, one more per degree below.
    Ref<Object> tempPointer;

    float GetTemperatureValue() const { return currentTemp; }
    // Moves the column to a height in the world, clamped to the scale.
    void DragTo(float height);

    void SetBackgrounds();
    // The warmest band whose lowest temperature is reached; the coldest one below them all.
    const BackgroundSet& GetClosestSet() const;
    // The next warmer band, or the band itself at the warm end.
    const BackgroundSet& GetFadingSet(const BackgroundSet& currentSet) const;
    int ShownMark() const { return shownMark; }  // -1 until the first drag.

private:
    // Stands at nought degrees, with no mark, until the first drag.
    void OnCreated() override;
    void OnBeginDrag(const PointerEvent& pointer) override { DragTo(pointer.position.y); }
    void OnDrag(const PointerEvent& pointer) override { DragTo(pointer.position.y); }

    float currentTemp = 0;
    int prevPointer = 0;
    int shownMark = -1;
};
