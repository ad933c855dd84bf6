#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/math/common/Dial.h"
#include "games/math/wheel/FortuneWheel.h"
#include "games/math/wheel/WheelTextNumsPair.h"

// A times table on a wheel. The child picks the table on a number ball; each slot of the wheel shows a
// multiplier and its product, and in each round some products turn into "?", which the child fills in
// with the dial. After the last round the child spins the wheel until every number has flown off, and
// only then does the game end.
class MultiplicationWheelGameManager final : public BaseSessionedGameManager {
public:
    // A multiplication, numOne operation numTwo.
    struct Task {
        int numOne = 0;  // The table.
        std::string operation = "x";
        int numTwo = 0;  // The slot's multiplier.
    };

    static constexpr int LATER_TASKS_AMOUNT = 5;
    static constexpr float WRONG_ANSWER_COOLDOWN = 1;
    static constexpr float QUESTION_SHAKE_INTERVAL = 2;
    static constexpr float START_AFTER_CHOICE = 0.3f;
    static constexpr float BALL_INTERVAL = 0.5f;
    static constexpr float ROUND_END_DELAY = 1;

    // The running game, from its Setup on.
    static Ref<MultiplicationWheelGameManager>& Instance();

    int tasksAmount = 3;  // Question slots in the first round; later rounds have LATER_TASKS_AMOUNT.
    Ref<Object> dialContainer;
    std::vector<Task> tasks;  // Task i belongs to slot i.
    Ref<Text> centralNumText;
    std::vector<WheelTextNumsPair> wheelTextNumsPairs;
    Color questionMarkColor;
    Color standardColor;
    Color correctColor;
    Color notCompletedColor;
    Ref<Object> numberSelectionView;
    AudioClip chooseNumberIntro;
    AudioClip intro2;
    AudioClip rotateTheWheelAudio;
    AudioClip popSound;   // When a table is chosen.
    AudioClip popSound2;  // When a ball appears.
    Ref<Object> centralWheel, middleWheel, outerWheel;
    Ref<FortuneWheel> fortuneWheel;
    // Shown in turn; each has an Animator with the trigger "ButtonBlob" on a child.
    std::vector<Ref<Object>> numberBalls;

    void OnNumberSelected(int number);
    static void OnButtonDown(Animator& animator) { animator.SetBool("isDown", true); }
    static void OnButtonUp(Animator& animator) { animator.SetBool("isDown", false); }
    void PlaySecondIntro() { PlayAudioClipWithKuvo(intro2); }
    void ResetSelectedTextPair();
    // The wheel's call once every number has flown off.
    void EndSessionPublic();

    Dial& GetDial() const { return *dialContainer->FindBelow<Dial>(); }
    const WheelTextNumsPair* CurrentPair() const { return currentWheelTextNumsPair; }
    int TasksCompleted() const { return tasksCompleted; }
    bool IsChoosingTable() const { return numberSelectionView->IsActive(); }

private:
    bool ShouldLoadAssets() const override { return false; }
    std::vector<std::string> GetAssetLabels() const override { return {}; }
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    void EndSession() override;

    void ShowNumberSelectionView();
    void OnBackDuringPlay();
    void StartAgain();
    Routine BallActivatedWithDelay(float delay, Ref<Object> ball);
    void SetNumbers();
    Routine AnimateQuestionMarks();
    void OnAnswerClick(WheelTextNumsPair& pair, const Task& task);
    void HighlightAnswer(WheelTextNumsPair& pair);
    void UnHighlightAnswer(WheelTextNumsPair& pair);
    void UpdateAnswerObjectNumber(Dial& dial);
    void CheckCurrentAnswer();
    void CompleteTask();
    Routine EndSessionWithDelay();
    bool IsLastRound() const { return sessionCounter == SESSION_COUNT; }

    Task currentTask;
    WheelTextNumsPair* currentWheelTextNumsPair = nullptr;
    int tasksCompleted = 0;
    bool worngAnserIsReady = true;
    bool isTableChosen = false;         // A ball has been taken since the choice opened.
    std::function<void()> leaveToMenu;  // The shell's own action for the back button.
    RoutineHandle questionMarksRoutine;
    RoutineHandle endSessionRoutine;
};
