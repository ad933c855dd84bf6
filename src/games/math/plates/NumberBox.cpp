/*
 * Runs one answer box from being asked to being answered. Set arms it with its targets, a tap
 * opens or closes the dial, and a confirmed match marks it completed before the game moves on.
 * Each change ends in UpdateLook, which derives the animator's state from the flags and the dial's
 * visibility.
 */
#include "games/math/plates/NumberBox.h"

#include "framework/feedback/StarsCelebration.h"
#include "games/math/plates/MathMultiplicationGameManager.h"

void NumberBox::Reset() {
    boxNumber->text.clear();
    dialContainer->SetActive(true);
    dial->ResetDial();
    // Cleared before ShowDial, whose UpdateLook reads both flags.
    isCompleted = isSet = false;
    ShowDial(false);
}

void NumberBox::Set(int target1, int target2) {
    Reset();
    targetNumber1 = target1;
    targetNumber2 = target2;
    isSet = true;
    UpdateLook();
}

void NumberBox::SwitchDialActive() {
    if (!isSet || !MathMultiplicationGameManager::Instance()->canPlay) return;
    ShowDial(!IsDialShown());
}

void NumberBox::HideDial() {
    if (IsDialShown()) ShowDial(false);
}

void NumberBox::ConfirmButtonPressed() {
    auto& game = *MathMultiplicationGameManager::Instance();
    if (!game.canPlay) return;
    const int number = DialNumber();
    if ((number != targetNumber1 && number != targetNumber2) || isCompleted) return game.WrongAnswer();
    boxNumber->text = std::to_string(number);
    isCompleted = true;
    starsCelebration->ShowStars();
    game.ActivateNextDial();
    // Hidden only after isCompleted is set, so the box does not fall back to its waiting look.
    ShowDial(false);
}

void NumberBox::ShowDial(bool shown) {
    dialContainer->SetActive(shown);
    UpdateLook();
    if (shown) dialOpened.Raise(*this);
}

void NumberBox::UpdateLook() {
    if (!look) return;
    look->SetBool("Waiting", isSet && !isCompleted && !IsDialShown());
    look->SetBool("Open", IsDialShown());
}
