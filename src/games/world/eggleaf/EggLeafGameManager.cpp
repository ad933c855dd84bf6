/*
 * Runs both leaf games over the same two lists, leaves and leafContainers, where leaves 4n to 4n+3
 * belong to container n. Setup shuffles the kinds and copies them into the leaves. In the
 * listening level OnLeafClick drives the game and sessionCounter counts the leaves heard; in the
 * basket level each round blows in a container, waits, and only then starts the base session,
 * which CorrectLeaf ends. Timed steps run as routines, so what they read after a wait may have
 * changed since they started.
 */
#include "games/world/eggleaf/EggLeafGameManager.h"

#include "games/world/common/LeafKinds.h"
#include "localization/scripts/LanguageReplacer.h"

namespace {

constexpr int MAX_RESHUFFLES = 10;
constexpr float SLOW_SWING_SPEED = 0.5f;
constexpr float SLOW_SWING_DELAY = 1;
constexpr float CHEER_PAD = 1;
constexpr float NEXT_GROUP_DELAY = 7;
// As long as the scene's BLOW_TIME: dragging starts when the leaves have come to rest.
constexpr float DRAG_DELAY = 2.5f;
constexpr float SETTLE_TIME = 5;
constexpr float MID_GAME_CHEER_DELAY = 1;

}  // namespace

std::vector<std::string> EggLeafGameManager::GetAssetLabels() const {
    return LeafPackLabels(gm->difficulty);
}

void EggLeafGameManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    TakeLeafClips(*this, assets, leafSets);
}

void EggLeafGameManager::Setup() {
    Shuffle(leafSets);
    if (difficulty == BASKET_LEVEL) {
        Kuvo::DragAndDrop::dragStartEvent.AddOnce(this, &EggLeafGameManager::OnLeafLifted);
        CheckLeafTypes();
        SetChickenLeaves();
    } else {
        SetLeaves();
    }
    BaseSessionedGameManager::Setup();
}

// Every element leaves its place: the element at i swaps with one before it.
void EggLeafGameManager::Shuffle(std::vector<LeafArray>& a) const {
    // The upper bound is exclusive, so i = 3 swaps with 0, 1 or 2. With a signed i an empty list
    // starts at -1 and skips the loop.
    for (int i = static_cast<int>(a.size()) - 1; i >= 1; --i) std::swap(a[i], a[Random::Range(0, i)]);
}

// Deals the sets again while every group of four holds one or three conifers.
void EggLeafGameManager::CheckLeafTypes() {
    const auto isUneven = [this] {
        // Looks at full groups within the first twelve sets, and one even group is enough: conifer
        // counts of 1, 3 and 2 pass, while 1, 3 and 1 are dealt again. With fewer than four sets
        // there is no group, so the answer stays true until the reshuffles run out.
        for (std::size_t start = 0; start + GROUP_SIZE <= std::min<std::size_t>(leafSets.size(), 12);
             start += GROUP_SIZE) {
            const auto conifers = std::count_if(leafSets.begin() + static_cast<long>(start),
                                                leafSets.begin() + static_cast<long>(start + GROUP_SIZE),
                                                [](const LeafArray& set) { return set.isConifer; });
            if (conifers % 2 == 0) return false;
        }
        return true;
    };
    for (int reshuffles = 0; isUneven(); ++reshuffles) {
        if (reshuffles == MAX_RESHUFFLES) {
            Log::Warning("Couldn't find a valid leaf distribution, proceeding with current set.");
            return;
        }
        Shuffle(leafSets);
    }
}

void EggLeafGameManager::Fill(Leaf& leaf, const LeafArray& set) const {
    leaf.clip = set.leafAudio;
    leaf.sprite->picture = Random::Pick(set.leafSprite);
    leaf.writtenName = set.leafName;
    if (leaf.drag && !set.leafName.empty()) leaf.drag->objectName = set.leafName;
}

void EggLeafGameManager::SetLeaves() {
    for (std::size_t i = 0; i < leaves.size(); ++i) Fill(leaves[i], leafSets.at(i));
}

// Each kind of leaf comes once in the first half of the rounds and once in the second.
void EggLeafGameManager::SetChickenLeaves() {
    const std::size_t half = leafSets.size();
    for (std::size_t i = 0; i < std::min(half, leaves.size()); ++i) Fill(leaves[i], leafSets[i]);
    // The first half has already copied its sets, so the list can be dealt anew. With twelve kinds
    // and 24 leaves, leaf 12 takes set 0 of the new deal; more than twice as many leaves as kinds
    // would make at() throw.
    Shuffle(leafSets);
    CheckLeafTypes();
    for (std::size_t i = half; i < leaves.size(); ++i) Fill(leaves[i], leafSets.at(i - half));
}

void EggLeafGameManager::StartNewSession() {
    if (HasBeenLeft()) return;
    if (difficulty == LISTEN_LEVEL) {
        ActivateObject(leafContainers.at(0)->object());
        BaseSessionedGameManager::StartNewSession();
        sessionCounter = 0;  // From here on it counts the leaves heard.
    } else if (difficulty == BASKET_LEVEL) {
        // The base session isn't started here but by SetDragAndDropWithDelay, once the leaves have
        // landed.
        SetChickenDifficultyGame();
    }
}

void EggLeafGameManager::OnLeafClick(int i) {
    Leaf& leaf = leaves.at(i);
    currentLeafAnimator = leaf.animator;
    // Each press gets this wobble, even one that the next line turns away; a press that counts
    // replaces it further down.
    leaf.animator->Play("leaf_clicked_incorrect");
    if (sm->speechAudioSource->IsPlaying() || !canPlay) return;
    for (int group = 0; group <= (isSecondRound ? 1 : 0); ++group) {
        if (leafContainers[group]->IsEnabled()) leafContainers[group]->SetEnabled(false);
    }
    // With its button off a leaf counts once only, so a counter of 4 means that the whole first
    // group has been heard.
    leaf.tap->SetEnabled(false);
    DeactivateObject(leaf.shine);
    leaf.label->text = leaf.writtenName;
    leaf.label->object().Get<LanguageReplacer>().UpdateInputfield();
    ActivateObject(leaf.label->object());
    ++sessionCounter;
    sm->PlaySpeech(leaf.clip);
    leaf.animator->Play("leaf_clicked_correct");
    leaf.animator->SetBool("isActive", true);
    leaf.animator->Play("item_swing");
    StartRoutine(SetAnimatorToSlowSwing(SLOW_SWING_DELAY, leaf.animator));
    // A name of 1.5 seconds puts the cheer, or the end of the game, 2.5 seconds from now.
    CheckWinCondition(leaf.clip.Length() + CHEER_PAD);
}

Routine EggLeafGameManager::SetAnimatorToSlowSwing(float delayTime, Ref<Animator> animator) {
    co_await Seconds{delayTime};
    if (animator) animator->speed = SLOW_SWING_SPEED;
}

void EggLeafGameManager::CheckWinCondition(float delayTime) {
    if (sessionCounter == GROUP_SIZE) {
        StartRoutine(PlayCheering(delayTime));
        StartRoutine(MoveToNextRound(NEXT_GROUP_DELAY));
    }
    if (sessionCounter == SESSION_COUNT) {
        OpenRoundNow();
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        DoEventWithDelay([this] { EndGame(); }, delayTime);
    }
}

Routine EggLeafGameManager::MoveToNextRound(float delayTime) {
    gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                  roundTotalClicksCount);
    // Cleared after the report, so that the one in CheckWinCondition covers the second group
    // alone.
    correctAnswerCountForRound = incorrectAnswerCountForRound = roundTotalClicksCount = 0;
    canPlay = false;
    isSecondRound = true;
    co_await Seconds{delayTime};
    DeactivateObject(leafContainers[0]->object());
    ActivateObject(leafContainers[1]->object());
    sm->PlaySoundEffect(sessionStartClip);
    co_await Seconds{sessionStartClip.Length()};
    SetCanPlay();
}

// An empty list of cheers gives none.
Routine EggLeafGameManager::PlayCheering(float delayTime) {
    co_await Seconds{delayTime};
    if (const AudioClip cheer = RandomCheer()) PlayAudioClipWithKuvo(cheer);
}

void EggLeafGameManager::SetChickenDifficultyGame() {
    round = sessionCounter + 1;
    Animator& container = *leafContainers.at(round - 1);
    sm->PlaySoundEffect(windClip);
    ActivateObject(container.object());
    container.SetEnabled(true);
    basket->SetEnabled(true);
    // correctLeaf is still last round's leaf here, or -1 in the first round, so this must come
    // before the new choice. The routine keeps its own copy of the index for use after its wait.
    if (correctLeaf >= 0) StartRoutine(DisableCorrectLeaf(correctLeaf, SETTLE_TIME));
    // Round 3 gets leaves 8 to 11.
    for (int k = 0; k < GROUP_SIZE; ++k) currentLeaves[k] = GROUP_SIZE * (round - 1) + k;
    StartRoutine(SetDragAndDropWithDelay(DRAG_DELAY));
    correctLeaf = currentLeaves[Random::Range(0, GROUP_SIZE)];
    sessionStartClip = leaves[correctLeaf].clip;
}

// The last round's leaves go, but the one in the basket stays; once it has settled it is held there.
Routine EggLeafGameManager::DisableCorrectLeaf(int leaf, float delay) {
    EnableNewSet(leaf);
    co_await Seconds{delay};
    if (RigidBody* body = leaves[leaf].object->Find<RigidBody>()) body->Remove();
    leaves[leaf].collider->SetEnabled(false);
}

void EggLeafGameManager::EnableNewSet(int previous) {
    // Integer division finds the group's start: for leaf 6, 6 / 4 * 4 = 4, so leaves 4 to 7 go and
    // 6 comes back. Their container stays active, since the leaf in the basket is its child.
    const int first = previous / GROUP_SIZE * GROUP_SIZE;
    for (int k = first; k < first + GROUP_SIZE; ++k) DeactivateObject(leaves[k].object);
    ActivateObject(leaves[previous].object);
    draggableAreaBorders->SetEnabled(true);
    ActivateObject(leafContainers.at(round - 1)->object());
}

Routine EggLeafGameManager::SetDragAndDropWithDelay(float delay) {
    co_await Seconds{delay};
    // The animator must stop first: it moves the container, and the positions read below have to
    // stay true while leaves are dragged.
    leafContainers.at(round - 1)->SetEnabled(false);
    for (const int k : currentLeaves) {
        // A wrong leaf jumps back to where the wind left it.
        leaves[k].drag->initialPosition = leaves[k].object->WorldPosition();
        leaves[k].drag->Enable();
    }
    isGlowEnabled = true;
    BaseSessionedGameManager::StartNewSession();
}

int EggLeafGameManager::LeafOf(const Object& object) const {
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        if (leaves[i].object.Get() == &object) return static_cast<int>(i);
    }
    return -1;
}

bool EggLeafGameManager::IsAnyCurrentLeafDragged() const {
    return std::ranges::any_of(currentLeaves, [this](int k) {
        const Ref<Kuvo::DragAndDrop>& drag = leaves[k].drag;
        return drag && drag->IsDragging();
    });
}

void EggLeafGameManager::CorrectLeaf(int leaf) {
    OpenRoundNow();
    if (sessionCounter == SESSION_COUNT / 2) StartRoutine(PlayCheering(MID_GAME_CHEER_DELAY));
    draggableAreaBorders->SetEnabled(false);
    Object& dropped = *leaves[leaf].object;
    // It falls straight down, so it starts over the basket's floor and above its rim.
    const Vec2 at = dropped.WorldPosition();
    // In the basket scene the inside spans x 96 to 148 and its top is y -24: a leaf let go at
    // (160, -40) starts its fall at (148, -24).
    dropped.SetWorldPosition(
        {std::clamp(at.x, basketInside.min.x, basketInside.max.x), std::max(at.y, basketInside.max.y)});
    dropped.rotation = 0;
    // Undoes the foreground layer of the drag, so that the basket's front covers the leaf again.
    dropped.layer.reset();
    dropped.order = 0;
    dropped.Add<RigidBody>(RigidBody::Type::Dynamic, CORRECT_LEAF_GRAVITY);
    sm->PlaySoundEffect(correctSound);
    // The whole group loses its drags, so no second leaf can be brought in this round.
    for (const int k : currentLeaves) {
        if (leaves[k].drag) leaves[k].drag->Remove();
    }
    DeactivateObject(basketGlow);
    EndSession();
}

// The asked leaf is what was missed, whichever leaf came.
void EggLeafGameManager::IncorrectLeaf() {
    OpenRoundNow();
    OnIncorrectAnswer();
    incorrectAnswerList.push_back(leaves[correctLeaf].drag->objectName);
    sm->PlaySoundEffect(incorrectSound);
}

void EggLeafGameManager::OnLeafLifted(Kuvo::DragAndDrop&) {
    sm->PlaySoundEffect(liftSound);
}

// The drag events are the whole class's: a manager that is gone must not hear the next game's drags.
void EggLeafGameManager::OnDestroyed() {
    Kuvo::DragAndDrop::dragStartEvent.Remove(this, &EggLeafGameManager::OnLeafLifted);
    BaseSessionedGameManager::OnDestroyed();
}
