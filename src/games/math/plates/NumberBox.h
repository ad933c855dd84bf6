#pragma once

#include "engine/Game.h"
#include "games/math/common/Dial.h"

class StarsCelebration;

// One answer of the sum: a box that the child taps to open its dial, turns to a number and confirms.
// It knows which numbers it takes; the game says which box is asked and what follows a right answer.
class NumberBox final : public Component {
public:
    static constexpr int NO_TARGET = -5;

    int targetNumber1 = 0;
    int targetNumber2 = NO_TARGET;
    Ref<Dial> dial;
    Ref<Object> dialContainer;  // The dial with its confirm button; shown only while the child answers.
    Ref<Text> boxNumber;        // Empty until the box is answered.
    bool isCompleted = false;
    Ref<StarsCelebration> starsCelebration;
    bool isSet = false;  // The box has its targets and may be opened.
    // Shows whether the box waits for the child ("Waiting") and whether its dial is open ("Open").
    Ref<Animator> look;
    // Raised when the dial is shown, so that no other box's dial stands in the same place.
    Event<NumberBox&> dialOpened;

    int DialNumber() const { return dial->currentNumber; }
    bool IsDialShown() const { return dialContainer->IsActive(); }

    void Reset();
    void Set(int target1, int target2);
    void SwitchDialActive();
    void HideDial();
    void ConfirmButtonPressed();

private:
    void ShowDial(bool shown);
    void UpdateLook();
};
