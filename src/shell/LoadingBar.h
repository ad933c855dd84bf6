#pragma once

#include "engine/scene/Object.h"

// Shows how far a scene has loaded.
class LoadingBar final : public Component {
public:
    static constexpr float sliderMinWidth = 50;
    static constexpr float sliderMaxWidth = 400;

    Ref<Object> slider;

    void SetProgress(float progress) { slider->size.x = Lerp(sliderMinWidth, sliderMaxWidth, progress); }
    void SetToShow(bool show) { toShow = show; }

    // Both bring the bar to what SetToShow asked for.
    void TriggerShowLoadingBar();
    void TriggerShowWithoutAnimation();

private:
    void TriggerShow();

    bool isShown = false;
    bool toShow = false;
};
