/*
 * Deals rounds of a multiplication task and leads the child through its three boxes.
 * StartNewSession resets the boxes, picks a task and a picture, lays the plates and calls
 * ActivateNextDial. Each box calls ActivateNextDial again after a right answer, or WrongAnswer
 * after a wrong one, so the isCompleted flags of the boxes are what tells how far the round has
 * come. Once all three are set, the round closes after a delay.
 */
#include "games/math/plates/MathMultiplicationGameManager.h"

#include "engine/core/Runtime.h"
#include "framework/utils/StaticFuncs.h"

namespace {

constexpr float SECOND_INTRO_PAUSE = 0.5f;

// One over the logarithm to base 6 of amount / 2 + 3: six things keep the base size, fewer grow.
float ScaleFor(int amount) {
    // For 6 things this is log 6 / log 6 = 1, for one thing log 6 / log 3.5, about 1.43. Adding 3
    // keeps the divisor above zero even for an amount of 0.
    return std::log(6.0f) / std::log(static_cast<float>(amount) * 0.5f + 3);
}

}  // namespace

Ref<MathMultiplicationGameManager>& MathMultiplicationGameManager::Instance() {
    return PerRun<Ref<MathMultiplicationGameManager>>();
}

int MathMultiplicationGameManager::LargestProduct() const {
    int largest = 0;
    for (const Task& task : tasks) largest = std::max(largest, task.Multiply());
    return largest;
}

void MathMultiplicationGameManager::Plate::SetObjectOnPlate(const Picture& sprite, int amount,
                                                            Vec2 targetSize) const {
    if (amount > 0) plate->SetActive(true);
    // Clears the pictures of the last round, which may have filled more slots than this one.
    for (const Ref<Object>& slot : objectsOnPlate) slot->SetActive(false);
    const Vec2 size = StaticFuncs::GetSpriteProperSizeInBounds(targetSize * ScaleFor(amount), sprite);
    for (int i = 0; i < std::min<int>(amount, std::ssize(objectsOnPlate)); ++i) {
        Object& slot = *objectsOnPlate[i];
        slot.SetActive(true);
        slot.Get<Sprite>().picture = sprite;
        slot.size = size;
    }
}

void MathMultiplicationGameManager::Setup() {
    Instance() = this;
    // One dial open at a time, since they open in one place.
    for (const Ref<NumberBox>& box : Boxes()) {
        box->dialOpened.Add(this, [this](NumberBox& opened) {
            for (const Ref<NumberBox>& other : Boxes()) {
                // HideDial does not raise dialOpened, so closing the others cannot set off this
                // handler again.
                if (other != &opened) other->HideDial();
            }
        });
    }
    BaseSessionedGameManager::Setup();
    After(sm->GetSpeechPlayTime(gameStartClip) + SECOND_INTRO_PAUSE, [this] { PlaySecondIntro(); });
}

void MathMultiplicationGameManager::PlaySecondIntro() {
    if (!intro2) return;
    PlayAudioClipWithKuvo(intro2);
    SetReplayAudioButton(intro2);
}

void MathMultiplicationGameManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    // The boxes must be reset before ActivateNextDial, which would take last round's completed
    // boxes for a win.
    for (const Ref<NumberBox>& box : Boxes()) box->Reset();
    currentTask = Random::Pick(tasks);
    SpawnSceneObjects(currentTask, Random::Pick(sprites));
    ActivateNextDial();
}

void MathMultiplicationGameManager::SpawnSceneObjects(const Task& task, const Picture& plateSprite) {
    for (const Plate& plate : plates) plate.plate->SetActive(false);
    // The first row holds three plates: a task with 4 plates puts one in the second row, while one
    // with 3 shows the spacer instead.
    const bool needsSecondRow = task.numTwo > 3;
    fakePlatesRow->SetActive(!needsSecondRow);
    secondPlatesRow->SetActive(needsSecondRow);
    for (int i = 0; i < std::min<int>(task.numTwo, std::ssize(plates)); ++i) {
        plates[i].SetObjectOnPlate(plateSprite, task.numOne, imagesSize);
    }
}

void MathMultiplicationGameManager::ActivateNextDial() {
    const Task& task = currentTask;
    if (!numberBoxOne->isCompleted) return numberBoxOne->Set(task.numOne, task.numTwo);
    if (!numberBoxTwo->isCompleted) {
        // The first box takes either factor, and its dial still holds the one chosen. For 2 things
        // on 3 plates, an answer of 3 leaves 2 for this box, and an answer of 2 leaves 3. Equal
        // factors give the same number both ways.
        const int other = numberBoxOne->DialNumber() == task.numOne ? task.numTwo : task.numOne;
        return numberBoxTwo->Set(other, NumberBox::NO_TARGET);
    }
    if (!numberBoxThree->isCompleted) return numberBoxThree->Set(task.Multiply(), NumberBox::NO_TARGET);
    // Won: nothing more is taken until the next round is dealt.
    canPlay = false;
    OnCorrectAnswer();
    StartRoutine(EndSessionWithDelay());
}

void MathMultiplicationGameManager::WrongAnswer() {
    // Further wrong confirms within the cooldown are dropped, so quick tapping counts as one
    // mistake.
    if (!worngAnserIsReady) return;
    worngAnserIsReady = false;
    After(WRONG_ANSWER_COOLDOWN, [this] { ResetWrongAnswerCooldown(); });
    OnIncorrectAnswer();
    if (sessionCounter > 0) {
        incorrectAnswerList.push_back(fmt::format("{} * {}", currentTask.numOne, currentTask.numTwo));
    }
}

Routine MathMultiplicationGameManager::EndSessionWithDelay() {
    co_await Seconds{END_SESSION_DELAY};
    // The cheers may be missing, as where a pack would have brought them.
    if (sessionCounter < SESSION_COUNT && !cheeringClips.empty()) {
        PlayAudioClipWithKuvo(Random::Pick(cheeringClips));
    }
    EndSession();
}
