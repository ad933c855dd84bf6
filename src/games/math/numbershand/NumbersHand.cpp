/*
 * Trades the current finger set for the next one, once there is a current number.
 */
#include "games/math/numbershand/NumbersHand.h"

void NumbersHand::SwapFingers() {
    if (currentNumber <= 0) return;
    // Off before on: if both numbers are equal, the set must end up shown.
    fingers.at(currentNumber - 1)->SetActive(false);
    currentNumber = nextNumber;
    fingers.at(nextNumber - 1)->SetActive(true);
}
