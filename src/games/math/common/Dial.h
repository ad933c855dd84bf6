#pragma once

#include "engine/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ScrollView.h"

class StarsCelebration;

// A number picker: a list behind a window, turned by dragging or by arrows. It reports the number
// on its centre line, and knows nothing of right or wrong.
class Dial final : public Component {
public:
    enum class Side { Left, Right };

    Event<Dial&> scrollNumberChanged;
    int currentNumber = 0;

    Side side = Side::Left;
    Color ACTIVE_COLOR;
    Color DEFAULT_COLOR;
    Ref<ScrollView> scrollRect;
    float itemHeight = 1;
    std::function<Text&(Object& list)> numberTemplate;
    Ref<StarsCelebration> starsCelebration;
    Ref<Object> leftArrow;
    Ref<Object> rightArrow;
    Ref<Button> confirmButtonEvent;
    AudioClip clickSound;
    bool automaticScroll = false;  // The up and down arrows repeat while held.

    void SetNumbersRange(int min, int max);
    void SetDialToNumber(int number);
    // No change is reported until `number` has come onto the centre line. If it is there already,
    // that is only after the dial has left it and come back.
    void SetDialToNumberWithoutEvent(int number);

    bool IsBlocked() const { return isBlocked; }
    void BlockDial();
    void UnblockDial() { SetBlocked(false); }
    // Unblocks the dial and turns it to nought without a report; at nought already it only unblocks it.
    void ResetDial();
    void FinishDial();

    void SetConfirmButtonEvent(std::function<void()> action);
    void RemoveConfirmButtonEvents();

    void UpperArrowPressed() { PressRepeatingArrow(-1); }
    void DownArrowPressed() { PressRepeatingArrow(1); }
    void LeftArrowPressed() { Step(1); }
    void RightArrowPressed() { Step(-1); }
    void StopAutoScroll() { autoScrollRoutine.Stop(); }

private:
    void OnCreated() override;
    void Update() override;

    void SetBlocked(bool blocked);
    void TurnTo(int item) { restItem = std::clamp(item, 0, maxNumber - minNumber); }
    void Step(int direction);
    void PressRepeatingArrow(int direction);
    Routine AutoScroll(int direction);
    void FollowOrSettle();
    void OnItemEntered(int item);
    void OnEndDrag();
    Routine Decelerate(int steps, int direction);

    std::vector<Ref<Text>> items;
    int minNumber = 0;
    int maxNumber = 9;
    int restItem = 0;    // Where the list comes to rest.
    int activeItem = 0;  // The last one to have entered the centre.
    int targetNumber = 0;
    bool preventNumberEnter = false;
    bool isBlocked = false;
    RoutineHandle autoScrollRoutine;
    Vec2 lastPointerPixel{};
    float lastPointerStride = 0;  // Pixels moved in the last frame.
};
