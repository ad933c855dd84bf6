/*
 * Asks a sum and runs the caller's action once it is answered. Ask sets the listeners and opens
 * the gate; each change to the digits goes through ShowEntry, which updates the field, the error
 * and the confirm button together.
 */
#include "framework/gate/ParentalLockYear.h"

void ParentalLockYear::Ask(const Tracked* owner, std::function<void()> onConfirm,
                           std::function<void()> onClose) {
    // The previous caller's listeners go first, or its action would run on this answer too.
    ResetListeners();
    confirmEvent.Add(owner, std::move(onConfirm));
    if (onClose) closeEvent.Add(owner, std::move(onClose));
    Init();
}

void ParentalLockYear::ResetListeners() {
    confirmEvent.Clear();
    closeEvent.Clear();
}

void ParentalLockYear::Init() {
    GenerateQuestion();
    object().SetActive(true);
}

void ParentalLockYear::GenerateQuestion() {
    const int digit2 = 10 * Random::Range(1, 10);
    // The bound shrinks as digit2 grows, which keeps the sum to two digits: with 50, digit1 is at
    // most 41.
    const int digit1 = Random::Range(1, 91 - digit2);
    correctAnswer = digit1 + digit2;
    questionText->text = fmt::format("{} + {} = ", digit1, digit2);
    // Digits left from the question before count only if they answer this one too.
    ShowEntry();
    // This follows ShowEntry, which would overwrite the placeholder with the empty digits.
    if (digits.empty()) answerText->text = " ? ";
}

void ParentalLockYear::AddDigit(char digit) {
    if (digits.size() == ANSWER_LENGTH) return;
    digits += digit;
    ShowEntry();
}

void ParentalLockYear::RemoveDigit() {
    if (!digits.empty()) digits.pop_back();
    ShowEntry();
}

void ParentalLockYear::ClearDigits() {
    digits.clear();
    ShowEntry();
}

void ParentalLockYear::ShowEntry() {
    const bool isWrong = digits.size() == ANSWER_LENGTH && !CheckAnswer();
    answerText->text = digits;
    answerText->style.color = isWrong ? errorTextColor : regularTextColor;
    wrongAnswerText->object().SetActive(isWrong);
    confirmButton->object().SetActive(CheckAnswer());
}

// The gate hides first, so that an action may open it again.
void ParentalLockYear::Confirm() {
    if (!CheckAnswer() || !object().IsActive()) return;
    object().SetActive(false);
    confirmEvent.Raise();
}

void ParentalLockYear::Close() {
    object().SetActive(false);
    closeEvent.Raise();
}
