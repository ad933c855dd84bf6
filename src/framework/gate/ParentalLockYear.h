#pragma once

#include "engine/Game.h"

// The parental gate: a two-digit addition that stands before every grown-up area.
class ParentalLockYear final : public Component {
public:
    Event<> confirmEvent;
    Event<> closeEvent;

    Ref<Text> questionText;
    Ref<Text> answerText;
    Ref<Text> wrongAnswerText;
    Ref<Button> confirmButton;
    Color errorTextColor = Color::Bytes(255, 0, 0);
    Color regularTextColor = Color::Bytes(255, 215, 14);

    // Opens the gate for one area alone. The actions are dropped if their owner dies first.
    void Ask(const Tracked* owner, std::function<void()> onConfirm, std::function<void()> onClose = {});

    // The steps of Ask.
    void ResetListeners();
    void Init();

    void AddDigit(char digit);
    void RemoveDigit();
    bool CheckAnswer() const { return digits == std::to_string(correctAnswer); }
    void Confirm();
    void Close();

private:
    static constexpr std::size_t ANSWER_LENGTH = 2;

    void OnEnabled() override { ClearDigits(); }
    void GenerateQuestion();
    void ClearDigits();
    void ShowEntry();

    std::string digits;
    int correctAnswer = 0;
};

// Adds the gate, hidden, above everything but the loading screen.
ParentalLockYear& BuildParentalLock(Object& parent);
