/*
 * Drives the counting rounds, from drawing a question to opening the chest. Each new session draws
 * a question, lays out its pictures and makes the next wheel live; the wheel's events then lead to
 * EndSession or OnIncorrectAnswer. A right answer starts WinRound, a timed routine that speaks the
 * answer, zooms and hides the pictures, and then either starts the next session or opens the
 * chest. The game ends when the chosen celebration raises its event, or straight after the chest
 * opens if there is none. The current question lives on between these steps only as the answer
 * clip and the currentOperation text.
 */
#include "games/math/chests/TreasureCountingManager.h"

#include "framework/GameStatistics.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr int TOP_ROW_FROM = 4;     // Pictures from which the top row is needed.
constexpr int BOTTOM_ROW_FROM = 7;  // And the bottom one.
constexpr float ZOOM_WITHOUT_ANSWER = 2;
constexpr float AFTER_ZOOM_OUT = 3;
constexpr float AFTER_HIDING = 1;
constexpr float CHEST_OPENING = 1;

// A name that is neither of the two constants falls back to the default layer instead of failing.
Layer LayerNamed(const std::string& name) {
    if (name == TreasureCountingManager::FOREGROUND) return Layer::Foreground;
    if (name == TreasureCountingManager::BACKGROUND) return Layer::Background;
    return Layer::Default;
}

}  // namespace

// A question lacks audio only when it has neither a clip nor a name to look one up by, since
// OnAssetsLoaded can fill in the clip later. One question can add two messages, one for audio and
// one for the sprite.
std::vector<std::string> TreasureCountingManager::Validate(const std::vector<CountableObject>& questions,
                                                           const std::string& where) {
    std::vector<std::string> missing;
    for (const CountableObject& question : questions) {
        if (!question.clip && question.clipName.empty()) missing.push_back("Missing audio file in " + where);
        if (!question.sprite) missing.push_back("Missing sprite in " + where);
    }
    return missing;
}

std::vector<std::string> TreasureCountingManager::GetAssetLabels() const {
    return {"CountingGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The pack's clips play by their keys; each that the game names must be in it.
void TreasureCountingManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    using namespace Kuvo::Utils::IListExtensions;
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const auto byName = ToNameDictionary(assets);
    // StartGame copies objects into remainingObjects, so a clip filled in after that copy would
    // not reach the questions being drawn.
    for (CountableObject& question : objects) {
        if (!question.clipName.empty()) question.clip = Named(byName, question.clipName);
    }
    for (AudioClip* clip : {&gameStartClip, &callToAction, &sessionStartClip}) {
        if (*clip) *clip = Named(byName, clip->Name());
    }
}

void TreasureCountingManager::Setup() {
    HideSpriteHolders();
    // Reset leaves the scroll views enabled, so DeactivateScrollers has to come after it for the
    // wheels to start out locked.
    ResetScrollers();
    DeactivateScrollers();
    if (LocaleHelper::IsIndian(*gm->appSettings)) sessionEndClips = gameEndClips;
    BaseSessionedGameManager::Setup();
}

void TreasureCountingManager::StartGame() {
    remainingObjects = objects;
    BaseSessionedGameManager::StartGame();
}

// The cheer is drawn from the very list that it is taken from, and an empty list gives none.
void TreasureCountingManager::StartNewSession() {
    const std::vector<AudioClip>& cheers =
        LocaleHelper::IsIndian(*gm->appSettings) ? cheeringClips : sessionEndClips;
    sessionEndClip = cheers.empty() ? AudioClip()
                                    : cheers[StaticFuncs::GetExtraRandom(0, static_cast<int>(cheers.size()))];
    ActivateNextScroller();
    BaseSessionedGameManager::StartNewSession();
}

// Null before the first round, while the index is still -1, and again once the rounds outnumber
// the wheels.
TreasureScroller* TreasureCountingManager::CurrentScroller() const {
    if (currentScrollerIdx < 0 || currentScrollerIdx >= std::ssize(scrollers)) return nullptr;
    return scrollers[currentScrollerIdx].Get();
}

// Moves on to the next wheel and lays out a fresh question for it. A count of 5, for example,
// shows the top row but not the bottom one, fills slots 0 to 4 and hides the rest.
void TreasureCountingManager::ActivateNextScroller() {
    ++currentScrollerIdx;
    const CountableObject question = GetRandomObject();
    if (topRow) topRow->SetActive(question.count >= TOP_ROW_FROM);
    if (bottomRow) bottomRow->SetActive(question.count >= BOTTOM_ROW_FROM);
    SetSprites(spriteHolders, question.count, question);
    // Must follow SetSprites, which puts each filled slot in the foreground layer; in the other
    // order the pictures would stay in front.
    SetObjectsLayer(BACKGROUND);
    SetObjectsAnimatorTrigger("Spawn");
    answer = question.clip;
    // OnIncorrectAnswer records this text, so the list of wrong answers holds the count that was
    // asked for, not the number the child chose.
    currentOperation = std::to_string(question.count);
    ListenToScroller(question.count);
}

void TreasureCountingManager::ListenToScroller(int wheelAnswer) {
    TreasureScroller* scroller = CurrentScroller();
    // Deactivating a wheel also clears its listeners, so this has to happen before the new ones
    // are added. It leaves the current wheel as the only one that can report an answer.
    DeactivateScrollers();
    if (!scroller)
        return Log::Error("TreasureCountingManager: no wheel is left for round {}", sessionCounter + 1);
    scroller->Activate(wheelAnswer);
    scroller->correctAnswerEvent.Add(this, &TreasureCountingManager::EndSession);
    scroller->incorrectAnswerEvent.Add(this, [this] { OnIncorrectAnswer(); });
}

// Draws without replacement: the question is copied out before its entry is erased, so it cannot
// return until the list has run dry and is refilled. If objects is empty too, at() throws.
TreasureCountingManager::CountableObject TreasureCountingManager::GetRandomObject() {
    if (remainingObjects.empty()) remainingObjects = objects;  // Only a scene with too few questions.
    const int index = StaticFuncs::GetExtraRandom(0, static_cast<int>(remainingObjects.size()));
    CountableObject question = remainingObjects.at(index);
    remainingObjects.erase(remainingObjects.begin() + index);
    return question;
}

// Fills the first itemCount slots and hides the parents of the others. A count above the number of
// slots simply fills them all. The picture is set before the rescale, which works on the slot as
// it then stands.
void TreasureCountingManager::SetSprites(const std::vector<Ref<Sprite>>& slots, int itemCount,
                                         const CountableObject& question) {
    for (int i = 0; i < std::ssize(slots); ++i) {
        Sprite& slot = *slots[i];
        Object& holder = *slot.object().Parent();
        if (i >= itemCount) {
            holder.SetActive(false);
            continue;
        }
        slot.picture = question.sprite;
        slot.object().layer = Layer::Foreground;
        holder.SetActive(true);
        StaticFuncs::RescaleSpriteRenderer(slot, pictureSize, pictureSize, true, false, false);
    }
}

void TreasureCountingManager::SetLayer(const std::vector<Ref<Sprite>>& slots, const std::string& layer) {
    for (const Ref<Sprite>& slot : slots) slot->object().layer = LayerNamed(layer);
}

void TreasureCountingManager::SetTrigger(const std::vector<Ref<Sprite>>& slots, const std::string& trigger) {
    for (const Ref<Sprite>& slot : slots) {
        if (auto* animator = slot->object().Find<Animator>()) animator->SetTrigger(trigger);
    }
}

// Hides the parent rather than the slot itself, matching SetSprites, which shows a slot again
// through its parent.
void TreasureCountingManager::HideSlots(const std::vector<Ref<Sprite>>& slots) {
    for (const Ref<Sprite>& slot : slots) {
        slot->object().layer = Layer::Background;
        slot->object().Parent()->SetActive(false);
    }
}

void TreasureCountingManager::SetObjectsAnimatorTrigger(const std::string& trigger) {
    SetTrigger(spriteHolders, trigger);
}

void TreasureCountingManager::SetObjectsLayer(const std::string& layer) {
    SetLayer(spriteHolders, layer);
}

void TreasureCountingManager::HideSpriteHolders() {
    HideSlots(spriteHolders);
}

void TreasureCountingManager::ResetScrollers() {
    for (const Ref<TreasureScroller>& scroller : scrollers) scroller->Reset();
}

void TreasureCountingManager::DeactivateScrollers() {
    for (const Ref<TreasureScroller>& scroller : scrollers) scroller->DeActivate();
}

// The wheel's right answer. The round is closed by the success routine, not by the framework.
void TreasureCountingManager::EndSession() {
    if (HasBeenLeft()) return;
    // Stops any answer check still running and drops the listeners, so the wheel cannot report a
    // second answer while WinRound plays.
    DeactivateScrollers();
    StartRoutine(WinRound());
}

void TreasureCountingManager::OnIncorrectAnswer(Ref<Object> element) {
    // Each wrong try adds an entry, so a question missed twice is listed twice.
    if (!currentOperation.empty()) incorrectAnswerList.push_back(currentOperation);
    BaseSessionedGameManager::OnIncorrectAnswer(element);
}

// The success routine. An answer given while the round's clip is still spoken opens the round first.
Routine TreasureCountingManager::WinRound() {
    OpenRoundNow();
    canPlay = false;
    gm->gameTimeDisplay->PauseTiming();
    gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                  roundTotalClicksCount);
    sm->PlaySoundEffect(correctSound);
    if (answer) {
        // Lets the success sound play out before the answer is spoken.
        co_await Seconds{correctSound.Length()};
        sm->PlaySpeech(answer);
    }
    // Brings the pictures to the front for as long as they are zoomed; the next round's layout
    // sends them back.
    SetObjectsLayer(FOREGROUND);
    SetObjectsAnimatorTrigger("ZoomIn");
    // The zoom lasts as long as the spoken answer. Without a clip it lasts 2 s, which makes 2 + 3
    // + 1 = 6 s from here to the next round or the chest.
    co_await Seconds{answer ? sm->GetSpeechPlayTime(answer) : ZOOM_WITHOUT_ANSWER};
    SetObjectsAnimatorTrigger("ZoomOut");
    if (sessionEndClip) PlayAudioClipWithKuvo(sessionEndClip);
    co_await Seconds{AFTER_ZOOM_OUT};
    HideSpriteHolders();
    co_await Seconds{AFTER_HIDING};
    // Starting a session from here keeps the rounds in sequence, as the old pictures are already
    // hidden when the next question is laid out.
    if (sessionCounter < SESSION_COUNT) {
        StartNewSession();
    } else {
        StartRoutine(OpenChest());
    }
}

Routine TreasureCountingManager::OpenChest() {
    if (chestAnimator) chestAnimator->SetEnabled(true);
    co_await Seconds{CHEST_OPENING};
    // With no show to wait for, nothing would ever raise finishedEvent, so the game is ended
    // directly.
    if (celebrations.empty()) {
        OnCelebrationFinished();
        co_return;
    }
    chosenCelebration = celebrations[StaticFuncs::GetExtraRandom(0, static_cast<int>(celebrations.size()))];
    // Listening starts before the object is shown, so the end of the show cannot be missed.
    chosenCelebration->finishedEvent.Add(this, &TreasureCountingManager::OnCelebrationFinished);
    chosenCelebration->object().SetActive(true);
}

void TreasureCountingManager::OnCelebrationFinished() {
    // The show runs for many seconds, and the player may have left the game by the time it ends.
    if (HasBeenLeft()) return;
    EndGame();
}
