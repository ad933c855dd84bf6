#pragma once

#include "engine/Game.h"
#include "engine/input/Handlers.h"
#include "engine/ui/ScrollView.h"
#include "framework/MainSoundManager.h"

// One number wheel of a chest's lock: numbers in a vertical scroll view, two arrows and a fixed box.
// The number under the box is the child's answer, read by a ray through the box; it is checked 1 s
// after the last arrow tap or release, or after the glide that follows a release, and a wrong one is
// reported 2 s later still. At rest it settles on a whole number. It takes input whenever it is active,
// whether or not the game is taking answers.
class TreasureScroller final : public Component, public PressHandler {
public:
    // The numbers' objects carry this tag, as a number under the box must.
    static constexpr const char* CLICKABLE = "Clickable";
    static constexpr float CHECK_DELAY = 1;
    static constexpr float WRONG_DELAY = 2;  // After the check.

    Color ACTIVE_COLOR;
    Color DEFAULT_COLOR;

    Event<> correctAnswerEvent;
    Event<> incorrectAnswerEvent;

    Ref<Object> upArrow, downArrow;
    Ref<Object> activeBox;  // Where the answer is read.
    Ref<Object> clickOverlay;
    Ref<ScrollView> scrollRect;
    Ref<Object> numbersWindow;  // Unseen until the wheel's first round.
    AudioClip scrollBarClickClip;
    // Of the scroll bar's range from 0 (bottom) to 1 (top); 1/(N-1) moves one of N numbers.
    float scrollIncrement = 0.09f;

    int answer = 0;
    bool isActive = false;
    Ref<Text> activeNumber;
    std::vector<Ref<Text>> numbers;

    void Activate(int expected);
    void DeActivate();
    void Reset();
    void OnUpArrow();
    void OnDownArrow();
    void OnScroll();

    // The scroll bar: 1 with the list at its top, 0 at its bottom.
    float ScrollValue() const;
    void SetScrollValue(float value);
    bool IsScrollable() const { return scrollRect && scrollRect->IsEnabled(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void LateUpdate() override;
    void OnPointerUp(const PointerEvent&) override;

    void Step(float change);
    void Settle();
    float NumberStep() const;
    void RestartCheck();
    void SetActiveNumber();
    void SetActiveNumberColor();
    Routine CheckAnswer();

    Ref<MainSoundManager> sm;
    float seenOffset = 0;
    RoutineHandle check;
};
