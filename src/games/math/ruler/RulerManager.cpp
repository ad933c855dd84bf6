#include "games/math/ruler/RulerManager.h"

#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr int INDIAN_ROUNDS = 3;

}  // namespace

// Every question the game may ask must be in the pack, once.
void RulerManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    using namespace Kuvo::Utils::IListExtensions;
    const auto byName = ToNameDictionary(assets);
    for (std::vector<QuestionSet>* sets : {&questionSets, &demoQuestionSets}) {
        for (QuestionSet& set : *sets) set.clip = Named(byName, set.clipName);
    }
    gameStartClip = Named(byName, gameStartClip.Name());
    callToAction = Named(byName, callToAction.Name());
}

// India's round count is known before the progress bar is laid out.
void RulerManager::Setup() {
    if (LocaleHelper::IsIndian(*gm->appSettings)) SESSION_COUNT = INDIAN_ROUNDS;
    if (isDevMode) SESSION_COUNT = static_cast<int>(questionSets.size());
    BaseSessionedGameManager::Setup();
}

void RulerManager::StartNewSession() {
    Init();
    hasMovedRuler = false;
    if (LocaleHelper::IsIndian(*gm->appSettings)) SESSION_COUNT = INDIAN_ROUNDS;
    BaseSessionedGameManager::StartNewSession();
    ActivateObject(answersHolder);
    if (objectHolderAnimator) {
        objectHolderAnimator->object().SetActive(true);
        objectHolderAnimator->Play("appear");
    }
}

void RulerManager::Init() {
    const int index = ChooseSetIndex();
    prevSetIdx = index;
    const bool isIndian = LocaleHelper::IsIndian(*gm->appSettings);
    currentQuestion = (isIndian ? demoQuestionSets : questionSets).at(index);
    if (!questionSets.at(index).operationName.empty())
        currentOperationName = questionSets[index].operationName;

    objectHolder->DestroyChildren();
    SetupObjectToMeasure();
    for (int i = 0; i < ANSWER_COUNT; ++i)
        answerButtons[i]->object().FindBelow<Text>()->text = std::to_string(currentQuestion.answers[i]);
    LockAnswers(true);
    sessionStartClip = currentQuestion.clip;
}

// India's edition and the developer mode take the sets in order; the others never ask the same set
// twice running.
int RulerManager::ChooseSetIndex() {
    const int count = static_cast<int>(questionSets.size());
    if (isDevMode) {
        SESSION_COUNT = count;
        return sessionCounter % count;
    }
    if (LocaleHelper::IsIndian(*gm->appSettings)) return sessionCounter;
    return StaticFuncs::GetRandomExcept(0, count, prevSetIdx);
}

// Lays the thing at its length for the round and draws the two wrong numbers: both above a length of
// 1 or 2, from 1 to 5 around 3, and within 3 of any longer length.
void RulerManager::SetupObjectToMeasure() {
    Object& copy = currentQuestion.objectTemplate(*objectHolder);
    const Vec2 scale = copy.scale;
    QuestionSet& q = currentQuestion;
    if (!LocaleHelper::IsIndian(*gm->appSettings))
        q.correctAnswer = Random::Range(q.defaultScaleAnswer, q.maxScaleAnswer + 1);
    const float f = static_cast<float>(q.correctAnswer) / static_cast<float>(q.defaultScaleAnswer);
    // As the scenes were made: flipX mirrors the thing top to bottom, flipY left to right.
    const float vertical = scale.y * f * (q.flipX ? static_cast<float>(StaticFuncs::GetRandomSign()) : 1);
    const float horizontal = scale.x * f * (q.flipY ? static_cast<float>(StaticFuncs::GetRandomSign()) : 1);
    if (q.randomRotation) copy.rotation = Random::Range(0.0f, 360.0f);
    copy.scale = {horizontal, vertical};
    copy.position = {};
    DrawAnswers();
}

void RulerManager::DrawAnswers() {
    QuestionSet& q = currentQuestion;
    int e = 0, c = 0;
    if (q.correctAnswer <= 2) {
        e = Random::Range(1, 4);
        c = StaticFuncs::GetRandomExcept(1, 4, e);
    } else {
        const int m = q.correctAnswer == 3 ? 3 : 4;
        e = Random::Range(1, m) * StaticFuncs::GetRandomSign();
        c = StaticFuncs::GetSignedRandomExcept(1, m, e);
    }
    q.answers = {q.correctAnswer, q.correctAnswer + e, q.correctAnswer + c};
    StaticFuncs::Shuffle(q.answers);
}

void RulerManager::SetCanPlay() {
    BaseSessionedGameManager::SetCanPlay();
    ruler->moveEvent.Remove(this, &RulerManager::OnRulerMoved);
    ruler->moveEvent.Add(this, &RulerManager::OnRulerMoved);
    ruler->Reset();
}

// The first touch of a round unlocks the numbers; the next lets the ruler go unheard.
void RulerManager::OnRulerMoved() {
    if (!canPlay) return;
    if (!std::exchange(hasMovedRuler, true)) return LockAnswers(false);
    ruler->moveEvent.Remove(this, &RulerManager::OnRulerMoved);
}

void RulerManager::OnAnswerSelect(int i) {
    if (!canPlay || !hasMovedRuler) return;
    const Ref<Object> button = answerButtons.at(i)->object();
    if (currentQuestion.answers.at(i) == currentQuestion.correctAnswer) {
        sm->PlaySoundEffect(correctSound);
        button->Get<Animator>().Play("item_clicked1");
        HighlightCorrectAnswer(i);
        return EndSession();
    }
    if (!currentOperationName.empty()) incorrectAnswerList.push_back(currentOperationName);
    OnIncorrectAnswer(button);
}

void RulerManager::HighlightCorrectAnswer(int correctIdx) {
    LockAnswers(true, correctIdx);
}

// A locked number greys and takes no tap; `except` keeps its look.
void RulerManager::LockAnswers(bool locked, int except) {
    for (int i = 0; i < ANSWER_COUNT; ++i) {
        if (i == except) continue;
        answerButtons[i]->interactable = !locked;
        answerButtons[i]->object().grey = locked;
    }
}

void RulerManager::EndGame() {
    BaseSessionedGameManager::EndGame();
    if (answersHolder && answersHolder->Parent()) answersHolder->Parent()->SetActive(false);
    if (objectHolderAnimator) objectHolderAnimator->object().SetActive(false);
}
