/*
 * Runs rounds in which one of three leaves has to be dragged onto an outline. Each round shuffles
 * the leaf sets, shows the first three and asks for one of them, whose leaf becomes the single
 * entry in the drop zone's list. After that the shared drag events drive the round: a release
 * counts as a miss, while a drop starts timed routines for the spoken name, the glow and the end
 * of the round. These routines read setIdx after their waits, so it must keep its value until
 * EndSession.
 */
#include "games/world/leafoutline/LeafManager.h"

#include "framework/BackButton.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "games/world/common/LeafKinds.h"
#include "localization/scripts/LanguageReplacer.h"

using Kuvo::DragAndDrop;
using Kuvo::DropZone;

namespace {

constexpr float SPAWN_PAD = 0.15f;
constexpr float GLOW_MARGIN = 1;
constexpr float AFTER_GLOW = 2.5f;
constexpr float NEXT_ROUND_DELAY = 1;

}  // namespace

std::vector<std::string> LeafManager::GetAssetLabels() const {
    return LeafPackLabels(gm->difficulty);
}

void LeafManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    TakeLeafClips(*this, assets, leafSets);
}

void LeafManager::Setup() {
    DeactivateObject(LeafContainer->object());
    DragAndDrop::releaseEvent.AddOnce(this, &LeafManager::PlayIncorrectSound);
    DragAndDrop::dropEvent.AddOnce(this, &LeafManager::RoundCompleted);
    DragAndDrop::dragStartEvent.AddOnce(this, &LeafManager::OnLeafLifted);
    BaseSessionedGameManager::Setup();
    auto& backShape = gm->backBtnObject->Get<Shape>();
    // Saved before it is overwritten, because RestoreBackButton has no other source for the old
    // colour.
    shellBackButtonColor = backShape.color;
    backShape.color = backButtonColor;
    backButtonHold = StartRoutine(HoldBackButton());
}

// The back button keeps its colour while its animator rests; it is stopped only once the button is
// in sight, as stopping it earlier would leave the button hidden.
Routine LeafManager::HoldBackButton() {
    Animator& animator = gm->backBtnObject->Get<Animator>();
    while (!gm->backBtnObject->IsActive() || !animator.IsIn("shown")) co_await Seconds{0};
    animator.SetEnabled(false);
}

void LeafManager::RestoreBackButton() {
    // The hold is stopped first: if it were still waiting, it could switch the animator off again
    // after it is switched on below. EndGame and OnDestroyed both come here; a second call finds
    // no saved colour and leaves the shape's colour alone.
    backButtonHold.Stop();
    if (!gm->backBtnObject) return;
    gm->backBtnObject->Get<Animator>().SetEnabled(true);
    if (shellBackButtonColor)
        gm->backBtnObject->Get<Shape>().color = *std::exchange(shellBackButtonColor, std::nullopt);
}

void LeafManager::StartNewSession() {
    if (HasBeenLeft()) return;
    ActivateObject(leafFootprint);
    ActivateObject(LeafContainer->object());
    // SetAnimatorOff disabled this animator in the previous round, so it must be enabled again
    // before "spawn" is played.
    LeafContainer->SetEnabled(true);
    LeafContainer->Play("spawn");
    StartRoutine(SetAnimatorOff());
    leafFootprint->Get<Collider>().SetEnabled(true);
    // The order is drawn before InitSprites, which takes the three shown sets and the asked one
    // from finishedList.
    GenerateRandomList();
    InitSprites();
    BaseSessionedGameManager::StartNewSession();
}

// A fresh random order of all the sets, every round.
void LeafManager::GenerateRandomList() {
    uniqueNumbers.clear();
    finishedList.clear();
    for (int i = 0; i < std::ssize(leafSets); ++i) uniqueNumbers.push_back(i);
    // Draws without replacement, so each set appears exactly once. With four sets, a first pick of
    // 2 moves set 2 to finishedList and leaves {0, 1, 3} to draw from.
    while (!uniqueNumbers.empty()) {
        const int pick = Random::Range(0, static_cast<int>(uniqueNumbers.size()));
        finishedList.push_back(uniqueNumbers[pick]);
        uniqueNumbers.erase(uniqueNumbers.begin() + pick);
    }
}

// The asked set is one of the three on show, and not one of the last two rounds'. The outline takes
// the leaf of the asked set, whichever of its pictures the leaf shows.
void LeafManager::InitSprites() {
    // Needs at least three sets. The three on show are distinct and at most two are barred, so the
    // loop below can always find one. Both remembered indices start at 0, which keeps set 0 from
    // being asked in the first two rounds.
    setIdx = finishedList[Random::Range(0, LEAF_COUNT)];
    while (setIdx == prevSetIdx || setIdx == prevPrevIdx) {
        Log::Info("need new sprites");
        setIdx = finishedList[Random::Range(0, LEAF_COUNT)];
    }
    // Shifts the history by one round: with 4 as the last set and 1 before it, asking 6 leaves 6
    // as the last and 4 before it.
    prevPrevIdx = std::exchange(prevSetIdx, setIdx);
    auto& zone = leafFootprint->Get<DropZone>();
    zone.correctObjects.clear();
    for (int k = 0; k < LEAF_COUNT; ++k) {
        DragAndDrop& leaf = *leafObjects[k];
        leaf.Enable();
        leaf.ResetToLocalPosition();
        leaf.object().Get<Sprite>().picture = Random::Pick(leafSets[finishedList[k]].leafSprites);
        // The list was emptied above, and since the shown sets differ, exactly one leaf is entered
        // here.
        if (finishedList[k] == setIdx) zone.correctObjects.emplace_back(leaf.object());
    }
    leafFootprint->Get<Sprite>().picture = leafSets[setIdx].leafFootprintSprite;
    correctSprite = leafSets[setIdx].leafSprites.front();
}

Routine LeafManager::SetAnimatorOff() {
    // The pad lets the spawn state finish before its animator is disabled: a state of 1.3 s gives
    // a wait of 1.45 s.
    co_await Seconds{LeafSpawner->StateLength("spawn") + SPAWN_PAD};
    LeafContainer->SetEnabled(false);
    SwitchLeafBoxCollidersOn();
}

void LeafManager::SwitchLeafBoxCollidersOn() {
    for (const Ref<DragAndDrop>& leaf : leafObjects) leaf->Enable();
}

void LeafManager::SwitchLeafBoxCollidersOff() {
    for (const Ref<DragAndDrop>& leaf : leafObjects) leaf->Disable();
}

// The asked leaf is what was missed, whichever leaf came.
void LeafManager::PlayIncorrectSound(DragAndDrop&) {
    OpenRoundNow();
    incorrectAnswerList.push_back(leafSets[setIdx].leafName);
    OnIncorrectAnswer();
}

void LeafManager::OnLeafLifted(DragAndDrop&) {
    sm->PlaySoundEffect(liftSound);
}

void LeafManager::RoundCompleted(DragAndDrop&, DropZone&) {
    OpenRoundNow();
    // No second leaf can be dragged while the answer plays out; InitSprites enables them again for
    // the next round.
    SwitchLeafBoxCollidersOff();
    ActivateObject(LeafGlowAnimator->object());
    LeafGlowAnimator->SetTrigger("Activate");
    sm->PlaySoundEffect(correctSound);
    const float t = sm->GetSpeechPlayTime(correctSound);
    StartRoutine(PlaySecondAudio(t));
    gm->gameTimeDisplay->PauseTiming();
    const float nameLength = leafSets[setIdx].leafAudio.Length();
    // A name shorter than 2.25 s leaves more than the margin of the default 3.25 s, so the glow
    // lasts 3.25 s. A 2.5 s name leaves only 0.75 s, so the glow lasts until the name ends: 3.5 s
    // if the sound before it takes 1 s.
    const float glowTime = endSessionDelay - nameLength > GLOW_MARGIN ? endSessionDelay : t + nameLength;
    StartRoutine(DisableAnimatorAndEndSession(glowTime));
}

Routine LeafManager::PlaySecondAudio(float delayTime) {
    co_await Seconds{delayTime};
    sm->PlaySpeech(leafSets[setIdx].leafAudio);
    leafNameLabel->text = leafSets[setIdx].leafName;
    leafNameLabel->object().Get<LanguageReplacer>().UpdateInputfield();
    ActivateObject(leafNameLabel->object());
}

Routine LeafManager::DisableAnimatorAndEndSession(float delayTime) {
    co_await Seconds{delayTime};
    DeactivateObject(LeafGlowAnimator->object());
    // The glow is gone, but the name stays on show for another 2.5 s until EndSession hides it.
    co_await Seconds{AFTER_GLOW};
    EndSession();
}

void LeafManager::ResetObjectPosition() {
    for (const Ref<DragAndDrop>& leaf : leafObjects) leaf->ResetToLocalPosition();
}

void LeafManager::EndSession() {
    ResetObjectPosition();
    DeactivateObject(LeafContainer->object());
    DeactivateObject(leafFootprint);
    DeactivateObject(leafNameLabel->object());
    // Set before the base class ends the session, so that the shorter pause is in place when it
    // takes over.
    SESSION_START_DELAY = NEXT_ROUND_DELAY;
    BaseSessionedGameManager::EndSession();
}

void LeafManager::EndGame() {
    RestoreBackButton();
    BaseSessionedGameManager::EndGame();
}

// The drag events are the whole class's: a manager that is gone must not hear the next game's drags.
void LeafManager::OnDestroyed() {
    DragAndDrop::releaseEvent.Remove(this, &LeafManager::PlayIncorrectSound);
    DragAndDrop::dropEvent.Remove(this, &LeafManager::RoundCompleted);
    DragAndDrop::dragStartEvent.Remove(this, &LeafManager::OnLeafLifted);
    RestoreBackButton();
    BaseSessionedGameManager::OnDestroyed();
}
