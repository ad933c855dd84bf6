#pragma once

#include "engine/scene/Object.h"

// A hand that shows a number on its fingers: `fingers[n - 1]` is the hand with n fingers up. The
// hand's own animations call these at the moment the fingers change.
class NumbersHand final : public Component {
public:
    int currentNumber = 0;
    int nextNumber = 0;
    std::vector<Ref<Object>> fingers;

    void SwapFingers();
    void SetNextButton(int number) { nextNumber = number; }
    void SetCurrentlyPressedBtn(int number) { currentNumber = number; }
};
