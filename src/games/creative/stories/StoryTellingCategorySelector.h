#pragma once

#include "engine/Game.h"

class StoryTellingGameManager;

// One letter's button. It takes no tap until the game's intro is said and it has pulsed into view; a tap
// squeezes it and, a moment later, opens the letter's story. One letter opens at a time.
class StoryTellingCategorySelector final : public Component {
public:
    static constexpr float APPEAR_PULSE_TIME = 0.5f;
    static constexpr float APPEAR_PULSE_SCALE = 1.1f;
    static constexpr float TAP_PULSE_TIME = 0.2f;
    static constexpr float TAP_PULSE_SCALE = 0.8f;
    static constexpr float TAP_WAIT = 0.4f;
    static constexpr float COMPLETED_ALPHA = 0.4f;

    Ref<Sprite> categorySelectorImage;
    Ref<Object> completedMark;  // Hidden until the story is read.
    std::string categoryName;
    bool isStoryCategoryLocked = false;
    Ref<StoryTellingGameManager> gameManager;

    // The button's tap.
    void OnClick();
    void MarkCompleted();
    bool TakesTaps() const { return takesTaps; }

    // Class-wide: a letter is being opened.
    static bool& IsAnyCategorySelected();

private:
    void OnFirstFrame() override;
    Routine Appear(float delay);
    Routine Press();
    Routine Pulse(float duration, float from, float to);
    void SetTakesTaps(bool takes);

    Vec2 originalScale{1, 1};
    bool takesTaps = false;
};
