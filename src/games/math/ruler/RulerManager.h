#pragma once

#include <array>
#include <functional>

#include "framework/BaseSessionedGameManager.h"
#include "games/math/ruler/DraggableRotatableObject.h"

// Ruler: each round a thing lies on the table at a random length, and Kuvo asks how long it is. The
// child moves the ruler over it (and turns it with two fingers), reads the length and taps one of three
// numbers. The numbers stay locked until the ruler has been touched; a wrong one counts a wrong answer
// and the child tries another.
class RulerManager final : public BaseSessionedGameManager {
public:
    static constexpr int ANSWER_COUNT = 3;

    struct QuestionSet {
        std::string operationName;  // Put on the wrong-answer list; may be empty.
        std::string clipName;       // The question's key in a content pack.
        AudioClip clip;             // The question.
        // Builds the thing to measure under its parent: in ruler units its width is defaultScaleAnswer.
        std::function<Object&(Object& parent)> objectTemplate;
        int defaultScaleAnswer = 1;
        int maxScaleAnswer = 8;
        bool flipX = false, flipY = false, randomRotation = false;
        std::array<int, ANSWER_COUNT> answers{};  // The numbers on the buttons this round.
        int correctAnswer = 0;  // Drawn by the game; given with the demo sets of India's edition.
    };

    Ref<DraggableRotatableObject> ruler;
    // Each has a child Text and an Animator with "item_clicked1" and "item_clicked2".
    std::array<Ref<Button>, ANSWER_COUNT> answerButtons;
    Ref<Object> objectHolder;  // Parent of the thing to measure.
    Ref<Animator> objectHolderAnimator;
    Ref<Object> answersHolder;
    std::vector<QuestionSet> questionSets;      // At least two.
    std::vector<QuestionSet> demoQuestionSets;  // India's edition: at least three, asked in order.

    void OnAnswerSelect(int i);
    void OnRulerMoved();

    const QuestionSet& CurrentQuestion() const { return currentQuestion; }
    bool HasMovedRuler() const { return hasMovedRuler; }

private:
    std::vector<std::string> GetAssetLabels() const override { return {"RulerGame"}; }
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;
    void SetCanPlay() override;
    void EndGame() override;

    void Init();
    int ChooseSetIndex();
    void SetupObjectToMeasure();
    void DrawAnswers();
    void HighlightCorrectAnswer(int correctIdx);
    void LockAnswers(bool locked, int except = -1);

    QuestionSet currentQuestion;
    int prevSetIdx = -1;
    bool hasMovedRuler = false;
    std::string currentOperationName;
};
