/*
 * Runs the times-table game from the choice of a table, through its rounds, to the spin of the
 * wheel. Setup opens the choice, a tapped ball leads to StartGame, and each round is dealt in
 * StartNewSession and counted in CompleteTask. The last right answer starts EndSessionWithDelay,
 * which closes the round or, in the final one, opens the wheel; the wheel later answers through
 * EndSessionPublic. Slot i and task i belong together throughout, and currentWheelTextNumsPair is
 * null while no slot is being dialled.
 */
#include "games/math/wheel/MultiplicationWheelGameManager.h"

#include <ranges>

#include "engine/core/Runtime.h"
#include "framework/BackButton.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/feedback/ProgressBarManager.h"
#include "framework/utils/StaticFuncs.h"

namespace {

constexpr const char* QUESTION_MARK = "?";

int Product(const MultiplicationWheelGameManager::Task& task) {
    return task.numOne * task.numTwo;
}

}  // namespace

Ref<MultiplicationWheelGameManager>& MultiplicationWheelGameManager::Instance() {
    return PerRun<Ref<MultiplicationWheelGameManager>>();
}

void MultiplicationWheelGameManager::Setup() {
    Instance() = this;
    // Saved before the button gets another action, since the table choice and the end of the game
    // both put this one back.
    leaveToMenu = gm->backBtn->OnClickEvent;
    BaseSessionedGameManager::Setup();
    ActivateObject(gameContainer);
    sm->PlaySpeech(chooseNumberIntro);
    ShowNumberSelectionView();
}

void MultiplicationWheelGameManager::ShowNumberSelectionView() {
    numberSelectionView->SetActive(true);
    isTableChosen = false;
    for (int i = 0; i < std::ssize(numberBalls); ++i) {
        numberBalls[i]->SetActive(false);
        // The first ball comes after 0.5 seconds and the tenth after 5, and a tap on an early one
        // need not wait for the rest.
        StartRoutine(BallActivatedWithDelay(static_cast<float>(i + 1) * BALL_INTERVAL, numberBalls[i]));
    }
    ResetSelectedTextPair();
    // Empty slots are put away until the first round deals them.
    for (WheelTextNumsPair& pair : wheelTextNumsPairs) {
        pair.Reset(standardColor);
        pair.SetNumbersInactive();
    }
    gm->SetBackBtnOnClickEvent(leaveToMenu);
}

Routine MultiplicationWheelGameManager::BallActivatedWithDelay(float delay, Ref<Object> ball) {
    co_await Seconds{delay};
    ball->SetActive(true);
    ball->FindBelow<Animator>()->SetTrigger("ButtonBlob");
    sm->PlaySoundEffect(popSound2);
}

// Only the first ball counts: a second tap before the wheel comes would deal the game twice.
void MultiplicationWheelGameManager::OnNumberSelected(int number) {
    if (std::exchange(isTableChosen, true)) return;
    // Only the table changes. The multipliers stay with their slots, so a choice of 7 makes the
    // slot with multiplier 3 ask for 21.
    for (Task& task : tasks) task.numOne = number;
    sm->PlaySpeech(popSound);
    After(START_AFTER_CHOICE, [this] { StartGame(); });
}

void MultiplicationWheelGameManager::StartGame() {
    numberSelectionView->SetActive(false);
    // The button belongs to the shell, so its action holds a Ref and tests it before the call.
    gm->SetBackBtnOnClickEvent([self = Ref(this)] {
        if (self) self->OnBackDuringPlay();
    });
    centralNumText->text = fmt::format("{}x", tasks.front().numOne);
    // The dial ends at the largest product: 70 for the table of 7 with multipliers up to 10. The
    // table must be set by now, and tasks must not be empty.
    GetDial().SetNumbersRange(0, std::ranges::max(tasks | std::ranges::views::transform(Product)));
    // A game begun again after a return to the choice starts with an empty bar.
    if (!isProgressBarDisabled) gm->pbm->InitializeProgressBar(SESSION_COUNT);
    BaseSessionedGameManager::StartGame();
}

// Back from the rounds leads to the table choice, and leaves nothing of them running: no question
// shakes, no round ends or begins, no dial is left without a slot. Once the wheel is on it starts the
// game afresh, since its numbers have flown.
void MultiplicationWheelGameManager::OnBackDuringPlay() {
    if (fortuneWheel->allowRotation) return StartAgain();
    StopAllRoutines();
    // A cooldown stopped above can no longer set this. Left false, it would make
    // CheckCurrentAnswer ignore each wrong answer of the next game.
    worngAnserIsReady = true;
    canPlay = false;
    sm->speechAudioSource->Stop();
    for (const Ref<Animator>& mascot : {kuvo, kuvoThumbsUp}) {
        mascot->SetBool("KuvoFlyIn", false);
        mascot->SetBool("KuvoSpeaking", false);
    }
    gm->gameTimeDisplay->PauseTiming();
    gm->pbm->Hide();
    DeactivateObject(gm->dimmer);
    dialContainer->SetActive(false);
    ShowNumberSelectionView();
}

void MultiplicationWheelGameManager::StartAgain() {
    gm->gameTimeDisplay->Hide();
    gm->pbm->Hide();
    gm->ppdm->EndGameSession(GameSessionStatus::Unfinished);
    sm->speechAudioSource->Stop();
    gm->RestartGame(0);
}

void MultiplicationWheelGameManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    // Set once, the larger amount holds for the rounds after it as well: a fresh game of three
    // rounds asks 3, 5 and 5 questions.
    if (sessionCounter == 2) tasksAmount = LATER_TASKS_AMOUNT;
    tasksCompleted = 0;
    SetNumbers();
    questionMarksRoutine = StartRoutine(AnimateQuestionMarks());
}

// A slot keeps no tap of an earlier deal: each question of this one answers exactly once.
void MultiplicationWheelGameManager::SetNumbers() {
    // Slot i takes the i-th smallest multiplier, and the click actions below rely on the same
    // index.
    std::ranges::sort(tasks, {}, &Task::numTwo);
    for (int i = 0; i < std::ssize(wheelTextNumsPairs); ++i) {
        WheelTextNumsPair& pair = wheelTextNumsPairs[i];
        pair.isCompleted = pair.isQuestion = false;
        pair.answer->style.color = standardColor;
        pair.num1Container->SetActive(true);
        pair.num1->text = std::to_string(tasks[i].numTwo);
        pair.answer->text = std::to_string(Product(tasks[i]));
        pair.answerButton->onClick.Clear();
        pair.answerButton->interactable = false;
        // Off and on again, so that faces still showing from the last round pop in anew.
        pair.SetNumbersInactive();
        pair.SetNumbersActive();
    }
    // The indexes must differ and tasksAmount must not exceed the slots: the round ends only after
    // that many right answers, and a slot can give just one.
    for (const int i :
         StaticFuncs::GetRandomIntArray(0, static_cast<int>(wheelTextNumsPairs.size()), tasksAmount)) {
        WheelTextNumsPair& pair = wheelTextNumsPairs[i];
        pair.isQuestion = true;
        pair.answer->text = QUESTION_MARK;
        pair.answer->style.color = questionMarkColor;
        pair.answerButton->interactable = true;
        pair.answerButton->onClick.Add(this, [this, i] { OnAnswerClick(wheelTextNumsPairs[i], tasks[i]); });
    }
}

Routine MultiplicationWheelGameManager::AnimateQuestionMarks() {
    co_await Seconds{QUESTION_SHAKE_INTERVAL};
    while (true) {
        // Gathered anew at each beat, because answers close slots in between. The slot being
        // dialled is left out and keeps still.
        std::vector<WheelTextNumsPair*> open;
        for (WheelTextNumsPair& pair : wheelTextNumsPairs) {
            if (pair.isQuestion && !pair.isCompleted && &pair != currentWheelTextNumsPair)
                open.push_back(&pair);
        }
        if (!open.empty()) Random::Pick(open)->answerAnimator->SetTrigger("Shake");
        co_await Seconds{QUESTION_SHAKE_INTERVAL};
    }
}

void MultiplicationWheelGameManager::OnAnswerClick(WheelTextNumsPair& pair, const Task& task) {
    if (currentWheelTextNumsPair) {
        // Coloured first, since UnHighlightAnswer clears the pointer. A second tap on the same
        // slot passes through here too and is then chosen again.
        currentWheelTextNumsPair->answer->style.color = notCompletedColor;
        UnHighlightAnswer(*currentWheelTextNumsPair);
    }
    // Points into wheelTextNumsPairs, so that list must not grow or shrink while a slot is chosen.
    currentWheelTextNumsPair = &pair;
    dialContainer->SetActive(true);
    Dial& dial = GetDial();
    if (pair.answer->text != QUESTION_MARK) {
        // A slot left earlier still shows the number last dialled, and the dial resumes there: a
        // slot that reads 12 opens at 12.
        dial.SetDialToNumber(std::stoi(pair.answer->text));
    } else {
        // At nought already, a silent turn to nought would swallow the child's first step.
        dial.ResetDial();
    }
    HighlightAnswer(pair);
    currentTask = task;
    // Without this the button would gather one more check with each slot opened.
    dial.RemoveConfirmButtonEvents();
    dial.SetConfirmButtonEvent([this] { CheckCurrentAnswer(); });
    dial.scrollNumberChanged.AddOnce(this, &MultiplicationWheelGameManager::UpdateAnswerObjectNumber);
}

void MultiplicationWheelGameManager::HighlightAnswer(WheelTextNumsPair& pair) {
    pair.parent->FindChild("AnswerHighlight")->SetActive(true);
    pair.answer->style.color = standardColor;
}

void MultiplicationWheelGameManager::UnHighlightAnswer(WheelTextNumsPair& pair) {
    pair.parent->FindChild("AnswerHighlight")->SetActive(false);
    currentWheelTextNumsPair = nullptr;
}

void MultiplicationWheelGameManager::ResetSelectedTextPair() {
    if (currentWheelTextNumsPair) UnHighlightAnswer(*currentWheelTextNumsPair);
}

// The product is typed into the slot as the dial turns.
void MultiplicationWheelGameManager::UpdateAnswerObjectNumber(Dial& dial) {
    if (currentWheelTextNumsPair) currentWheelTextNumsPair->answer->text = std::to_string(dial.currentNumber);
}

void MultiplicationWheelGameManager::CheckCurrentAnswer() {
    if (!currentWheelTextNumsPair) return;
    // Tested before the cooldown, so a right answer counts even within the second after a wrong
    // one, while further wrong ones in that second are dropped.
    if (GetDial().currentNumber == Product(currentTask)) return CompleteTask();
    if (!worngAnserIsReady) return;
    incorrectAnswerList.push_back(fmt::format("{} x {}", currentTask.numOne, currentTask.numTwo));
    OnIncorrectAnswer(&currentWheelTextNumsPair->answerAnimator->object());
    worngAnserIsReady = false;
    After(WRONG_ANSWER_COOLDOWN, [this] { worngAnserIsReady = true; });
}

void MultiplicationWheelGameManager::CompleteTask() {
    // The reference stays usable after UnHighlightAnswer clears the pointer below. A second
    // confirm then finds no slot, and CheckCurrentAnswer returns.
    WheelTextNumsPair& pair = *currentWheelTextNumsPair;
    pair.answerStars->ShowStars();
    pair.answerAnimator->Play("item_clicked1");
    pair.isQuestion = false;
    pair.isCompleted = true;
    dialContainer->SetActive(false);
    // Equality holds only at the last right answer of the round, so one end is started.
    if (++tasksCompleted == tasksAmount) endSessionRoutine = StartRoutine(EndSessionWithDelay());
    pair.answerButton->onClick.Clear();
    pair.answerButton->interactable = false;
    pair.answer->style.color = correctColor;
    UnHighlightAnswer(pair);
}

Routine MultiplicationWheelGameManager::EndSessionWithDelay() {
    co_await Seconds{ROUND_END_DELAY};
    if (IsLastRound()) {
        PlayAudioClipWithKuvo(rotateTheWheelAudio);
    } else if (!cheeringClips.empty()) {
        PlayAudioClipWithKuvo(Random::Pick(cheeringClips));
    }
    EndSession();
}

// The last round stays open while the child spins the wheel; the wheel closes it.
void MultiplicationWheelGameManager::EndSession() {
    // The final round comes here twice. The first call opens the wheel and returns; the second,
    // made by the wheel, finds it open and goes on to close the round.
    if (IsLastRound() && !fortuneWheel->allowRotation) return fortuneWheel->AllowRotation();
    questionMarksRoutine.Stop();
    BaseSessionedGameManager::EndSession();
}

void MultiplicationWheelGameManager::EndSessionPublic() {
    // With the wheel open, OnBackDuringPlay would start the game afresh, so the button gets its
    // first action back before the session ends.
    gm->SetBackBtnOnClickEvent(leaveToMenu);
    EndSession();
}
