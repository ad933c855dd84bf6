/*
 * Deals hidden things out to places and sidebar pictures, then runs the single round until the
 * fifth find. Control runs from loading clips through setup and the session start to a routine
 * that shows each picture and opens the room; after that, drops and sidebar taps drive it. The
 * dealing must come first, because later steps read its results: the map from picture to thing,
 * and the list of occupied places, whose order matches the sidebar. Highlights shut taps off while
 * they run and turn them on again when they end.
 */
#include "games/world/hidden/ChristmasGameManager.h"

#include "engine/input/Collider.h"
#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace Kuvo::Game::Hidden {

namespace IListExtensions = Kuvo::Utils::IListExtensions;

namespace {

// Both ends are included: Setup adds one to the upper bound, so the draw gives 3 or 4.
constexpr int EARLIEST_SANTA_ROUND = 3, LATEST_SANTA_ROUND = 4;
constexpr float SANTA_DELAY = 1.5f;
constexpr float ROUND_HIGHLIGHT_GAP = 0.5f;
// Counted from the start of the tutorial, the first hand shows from 1.3 to 3.6 seconds and the
// second from 4.5 to 6.8. The spans must not overlap, since both hands share one flag.
constexpr float FIRST_HAND_AT = 1.3f, SECOND_HAND_AT = 4.5f, HAND_SHOWN_FOR = 2.3f;

// A random index of the list that is never the last one, unless it is the only one.
template <class List>
std::size_t AnyButLast(const List& list) {
    // Six entries give Range(0, 5), so an index from 0 to 4; one entry gives Range(0, 1), so 0. An
    // empty list gives 0 as well, so callers check for emptiness first.
    return static_cast<std::size_t>(Random::Range(0, std::max(1, static_cast<int>(list.size()) - 1)));
}

}  // namespace

std::vector<std::string> ChristmasGameManager::GetAssetLabels() const {
    return {"DiwaliGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// A pack names each clip by its key in every language.
void ChristmasGameManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const auto byName = IListExtensions::ToNameDictionary(assets);
    const auto clip = [&byName](const std::string& key) { return IListExtensions::Named(byName, key); };
    for (HiddenObjectData& data : objectData) {
        data.findClip = clip(data.findClipName);
        data.foundClip = clip(data.foundClipName);
    }
    gameStartClip = clip("48.intro");
    callToAction = clip("48.calltoact");
    gameEndClip = clip("48.23");
    sessionStartClip = clip("48.2");
}

void ChristmasGameManager::Setup() {
    correctAnswerCountForRound = OBJECTS_TO_FIND;
    DeactivateObject(santa);
    sidebar->object().SetActive(false);
    santaRound = Random::Range(EARLIEST_SANTA_ROUND, LATEST_SANTA_ROUND + 1);
    // A room that cannot hide a thing for every picture could never be won.
    if (!Distribute()) {
        // Places are listed as they are filled, so a failure at the fifth picture reports 4 of 5.
        return FailLoading(fmt::format("the room hides {} of its {} things", activeHidingPlaces.size(),
                                       sidebarObjectHolders.size()));
    }
    // Carries the end clip across the base Setup, whatever that leaves in the field. If no clip
    // was set, the base's value stands.
    const AudioClip chosenEndClip = gameEndClip;
    BaseSessionedGameManager::Setup();
    if (chosenEndClip) gameEndClip = chosenEndClip;
    sm->natureSoundSource->Pause();
    for (const Ref<Object>& picture : sidebarObjectHolders) picture->grey = true;
    for (const Ref<PlayAudioClipOnClick>& decoration : soundPlayingObjects)
        decoration->Init([this] { ToggleInteractableObjects(false); },
                         [this] { ToggleInteractableObjects(true); });
    // Removing before adding keeps one subscription if Setup runs again; with two, a single drop
    // would raise the find count twice.
    DragAndDrop::dropEvent.Remove(this, &ChristmasGameManager::OnObjectFound);
    DragAndDrop::dropEvent.Add(this, &ChristmasGameManager::OnObjectFound);
    DragAndDrop::incorrectAnswerEvent.Remove(this, &ChristmasGameManager::OnWrongDrop);
    DragAndDrop::incorrectAnswerEvent.Add(this, &ChristmasGameManager::OnWrongDrop);
    HideDistributedObjects();
    ToggleInteractableObjects(false);
}

// The drag events belong to every game: a manager that is gone must not hear them.
void ChristmasGameManager::OnDestroyed() {
    DragAndDrop::dropEvent.Remove(this, &ChristmasGameManager::OnObjectFound);
    DragAndDrop::incorrectAnswerEvent.Remove(this, &ChristmasGameManager::OnWrongDrop);
    BaseSessionedGameManager::OnDestroyed();
}

// Chooses a place for a thing of each sidebar picture, before anything is shown.
bool ChristmasGameManager::Distribute() {
    remainingObjects.clear();
    // These pointers, and those kept in the picture map, lead into objectData, so that vector must
    // not grow or shrink once the dealing is done.
    for (HiddenObjectData& data : objectData) remainingObjects.push_back(&data);
    remainingHidingPlaces = hiddenObjectHolders;
    activeHidingPlaces.clear();
    sidebarObjToHiddenObj.clear();
    StaticFuncs::Shuffle(remainingObjects);
    StaticFuncs::Shuffle(remainingHidingPlaces);

    for (const Ref<Object>& picture : sidebarObjectHolders) {
        HiddenObjectData* chosen = nullptr;
        Ref<ChristmasGameHiddenObject> place;
        // A drawn thing leaves the list even when no place will take it. Places only get fewer
        // during the dealing, so it could not fit for a later picture either. With six things and
        // five pictures, one such miss can be absorbed.
        while (!place && !remainingObjects.empty()) {
            const std::size_t drawn = AnyButLast(remainingObjects);
            chosen = remainingObjects[drawn];
            place = GetHidingPlace(*chosen);
            remainingObjects.erase(remainingObjects.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
        if (!place) return false;
        // A place holds one thing at most; what is left in this list at the end are the empty
        // places, which HighlightSidebarObjects later sets to open and shut only.
        std::erase(remainingHidingPlaces, place);
        sidebarObjToHiddenObj[picture.Get()] = chosen;
        activeHidingPlaces.push_back(place);
    }
    return true;
}

// The places come to life with the room, once the game has started.
void ChristmasGameManager::HideDistributedObjects() {
    for (std::size_t i = 0; i < sidebarObjectHolders.size(); ++i) {
        const Ref<Object>& picture = sidebarObjectHolders[i];
        // The same index fits both lists because Distribute adds exactly one place per picture, in
        // sidebar order.
        const Ref<ChristmasGameHiddenObject>& place = activeHidingPlaces[i];
        HiddenObjectData& chosen = *sidebarObjToHiddenObj.at(picture.Get());
        place->Init(chosen, sm, Ref<ChristmasGameManager>(*this));
        auto& sprite = picture->Get<Sprite>();
        sprite.picture = chosen.image;
        StaticFuncs::RescaleSpriteRenderer(sprite, sideBarObjectMaxSize, sideBarObjectMaxSize, true, true,
                                           true);
        // Only the thing from this picture's own place counts as correct here.
        picture->Get<DropZone>().correctObjects = {place->hiddenObject};
        chosen.isFound = false;
    }
}

// Picks among the free places that the thing does not forbid, comparing them by the object they
// sit on. Null means that none is left for this thing, and Distribute then draws another.
Ref<ChristmasGameHiddenObject> ChristmasGameManager::GetHidingPlace(const HiddenObjectData& hod) const {
    std::vector<Ref<ChristmasGameHiddenObject>> candidates;
    for (const Ref<ChristmasGameHiddenObject>& place : remainingHidingPlaces) {
        const bool forbidden = std::ranges::any_of(
            hod.forbiddenHidingPlaces, [&](const auto& no) { return &no->object() == &place->object(); });
        if (!forbidden) candidates.push_back(place);
    }
    if (candidates.empty()) return nullptr;
    return candidates[AnyButLast(candidates)];
}

// A second play from the restart button goes straight to the round.
void ChristmasGameManager::StartGame() {
    if (gm->IsFromRestart) gameStartClip = {};
    BaseSessionedGameManager::StartGame();
}

void ChristmasGameManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    StartRoutine(HighlightSidebarObjects());
}

// Names each thing to find in turn, then opens the room.
Routine ChristmasGameManager::HighlightSidebarObjects() {
    sidebar->object().SetActive(true);
    co_await Seconds{sm->GetSpeechPlayTime(sessionStartClip)};
    // Each highlight is awaited, so the pictures hop one after another; the gap is part of the
    // wait, and taps stay off during it.
    for (const Ref<Object>& picture : sidebarObjectHolders)
        co_await HighlightSingleSidebarObject(picture, highlightAudioClip, false, ROUND_HIGHLIGHT_GAP);
    for (const Ref<ChristmasGameHiddenObject>& place : remainingHidingPlaces) place->EnableOnlyAnimator();
    ToggleInteractableObjects(true);
    PlayTutorial();
}

// The picture and the clip are taken by value, so the routine still has them after its wait, when
// the caller may have returned. With keepColor the picture stays coloured, as for a found thing;
// otherwise it turns grey again.
Routine ChristmasGameManager::HighlightSingleSidebarObject(Ref<Object> sidebarObject, AudioClip clip,
                                                           bool keepColor, float extraDelay) {
    ToggleInteractableObjects(false);
    isHighlighting = true;
    sidebarObject->Get<Animator>().SetTrigger("DoAction");
    sidebarObject->grey = false;
    sm->PlaySoundEffect(clip);
    co_await Seconds{clip.Length() + extraDelay};
    if (!keepColor) sidebarObject->grey = true;
    isHighlighting = false;
    ToggleInteractableObjects(true);
}

void ChristmasGameManager::PlayTutorial() {
    if (guideHand.empty()) return;
    StartRoutine(GuideHand(0, FIRST_HAND_AT));
    StartRoutine(GuideHand(1, SECOND_HAND_AT));
}

// Works as a switch: the first call shows the hand and starts itself again with the display time,
// and that second call finds the flag set and hides it.
Routine ChristmasGameManager::GuideHand(int i, float delayTime) {
    co_await Seconds{delayTime};
    if (guideHandActive) {
        guideHand.at(i)->SetActive(false);
        guideHandActive = false;
    } else {
        guideHand.at(i)->SetActive(true);
        guideHandActive = true;
        StartRoutine(GuideHand(i, HAND_SHOWN_FOR));
    }
}

void ChristmasGameManager::OnObjectFound(DragAndDrop& dad, DropZone& dz) {
    ++foundCounter;
    const Ref<Object> picture(dz.object());
    // The drop zone sits on the picture itself, so its object is the key that Distribute stored.
    HiddenObjectData* found = sidebarObjToHiddenObj.at(picture.Get());
    highlightRoutine = StartRoutine(HighlightSingleSidebarObject(picture, highlightAudioClip, true, 0));
    // Besides clearing the thing from the screen, this lets a cupboard shut: ThingInDoorway then
    // sees that nothing stands in front of it.
    dad.object().SetActive(false);
    found->isFound = true;
    // An exact match starts the visit once, as the count rises by one per find. With 4 drawn, the
    // third find passes quietly and the fourth starts the delay.
    if (foundCounter == santaRound) StartRoutine(ShowSanta());
    if (foundCounter == OBJECTS_TO_FIND) EndSession();
}

Routine ChristmasGameManager::ShowSanta() {
    co_await Seconds{SANTA_DELAY};
    // Without a figure there is no knock either.
    if (!santa) co_return;
    santa->SetActive(true);
    sm->PlaySoundEffect(santaKnockingClip);
}

void ChristmasGameManager::OnSidebarClick(Ref<Object> go) {
    // A tap during a highlight is dropped, not queued, so a second spoken line does not start over
    // the first.
    if (isHighlighting) return;
    const HiddenObjectData& data = *sidebarObjToHiddenObj.at(go.Get());
    if (data.isFound) {
        StartRoutine(HighlightSingleSidebarObject(go, data.foundClip, true, 0));
    } else {
        StartRoutine(HighlightSingleSidebarObject(go, data.findClip, false, 0));
    }
}

// The game's only gate: hiding places that only open and shut answer even while it is shut.
void ChristmasGameManager::ToggleInteractableObjects(bool enabled) {
    for (const Ref<PlayAudioClipOnClick>& decoration : soundPlayingObjects)
        decoration->object().Get<Collider>().SetEnabled(enabled);
    for (const Ref<Object>& picture : sidebarObjectHolders) picture->Get<Collider>().SetEnabled(enabled);
    // Places get a flag instead of a collider change; on cupboards, ThingInDoorway switches the
    // collider by itself.
    for (const Ref<ChristmasGameHiddenObject>& place : activeHidingPlaces) place->Toggle(enabled);
}

void ChristmasGameManager::EndGame() {
    // The highlight of the last find may still be running, and it ends by turning taps on. It has
    // to stop before the next line turns them off, or it would undo that.
    highlightRoutine.Stop();
    ToggleInteractableObjects(false);
    BaseSessionedGameManager::EndGame();
}

}  // namespace Kuvo::Game::Hidden
