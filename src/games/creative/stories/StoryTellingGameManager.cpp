/*
 * Runs the game from the row of letters through a three-page story and back. A chosen letter sets
 * the current category and the page index, from which the page manager fills the page. Correct
 * drops put pictures into the gap markers, and full gaps bring the next-page button, whose click
 * raises the index and starts the turn. After the last page the page manager calls back for the
 * ending. The story's delayed steps are kept as handles, so that leaving it can stop them before
 * the shared objects are put back.
 */
#include "games/creative/stories/StoryTellingGameManager.h"

#include "framework/BackButton.h"
#include "framework/utils/IListExtensions.h"
#include "games/creative/stories/StoryTellingCategorySelector.h"
#include "games/creative/stories/StoryTellingDrabbleItem.h"
#include "games/creative/stories/StoryTellingPageManager.h"

namespace {

constexpr float BACK_HIDDEN_AT_START = 0.5f;
constexpr float CALL_TO_ACTION_AFTER = 3;
constexpr float BACK_TO_LETTERS_AFTER = 7;
constexpr float PULSE_TIME = 0.5f;
constexpr float PULSE_GROWTH = 1.25f;
constexpr float NEXT_PAGE_PULSE_INTERVAL = 5;
constexpr float WRONG_SHAKE_TIME = 0.5f;
constexpr float PICTURE_FADE_OUT_TIME = 0.5f;
constexpr int ENDING_CHARACTER_ORDER = 5;

void SetAlpha(Sprite& sprite, float alpha) {
    sprite.color.a = alpha;
}

}  // namespace

// In the edition that loads packs, every clip that the stories speak must have come, once.
void StoryTellingGameManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    using namespace Kuvo::Utils::IListExtensions;
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const auto byName = ToNameDictionary(assets);
    // Each clip is swapped for the loaded one of the same name, so names in the scene data must
    // match those in the packs.
    for (AudioClip* clip : {&gameStartClip, &storyStartClip, &nextPageCallToActionClip})
        *clip = Named(byName, clip->Name());
    for (AudioClip& clip : storyEndClips) clip = Named(byName, clip.Name());
    for (LetterStoryData& story : allLetterStories)
        story.storyCallToActionClip = Named(byName, story.storyCallToActionClip.Name());
}

void StoryTellingGameManager::OnFirstFrame() {
    BaseSessionedGameManager::OnFirstFrame();
    StoryTellingCategorySelector::IsAnyCategorySelected() = false;
    ActivateObject(categorySelectionObject);
    pageManager->FindCanvasGroup();
    nextPageButtonDefaultScale = nextPageButton->scale;
    currentDropZone.assign(2, nullptr);
    // The rest pose is noted before an ending page moves the character; ReturnToCategorySelection
    // restores it from here.
    originalCharacterSpritePosition = characterSprite->object().position;
    originalCharacterSpriteScale = characterSprite->object().scale;
    characterOrder = characterSprite->object().order;
}

// The packs' arrival would set the game up once more, and make a second row of letters.
void StoryTellingGameManager::Setup() {
    if (std::exchange(isSetUp, true)) return;
    // Taken before a story puts its own action on the back button, since RouteBackToMenu has to
    // restore this one.
    leaveToMenu = gm->backBtn->OnClickEvent;
    BaseSessionedGameManager::Setup();
}

void StoryTellingGameManager::StartGame() {
    BaseSessionedGameManager::StartGame();
    DeactivateObject(gameContainer);
    for (const std::string& letter : categoryLetters) {
        const LetterStoryData* story = FindStory(letter);
        // A letter without a story gets no button, so the row can be shorter than categoryLetters.
        if (!story) continue;
        StoryTellingCategorySelector& button = categorySelectorTemplate(*categorySelectorsHolder);
        button.categorySelectorImage->picture = story->categoryButtonImage;
        button.categoryName = letter;
        // MarkCategoryAsCompleted finds the button by this name, so it must equal the letter.
        button.object().name = letter;
        button.isStoryCategoryLocked = story->isStoryLocked;
        button.gameManager = this;
        categoryIconObjects.emplace_back(button.object());
    }
}

const StoryTellingGameManager::LetterStoryData* StoryTellingGameManager::FindStory(
    const std::string& letter) const {
    // A repeated letter gives its first story, an unknown one gives null. The pointer goes into
    // allLetterStories, so it must not outlive a change of that list.
    const auto found = std::ranges::find(allLetterStories, letter, &LetterStoryData::letterId);
    return found == allLetterStories.end() ? nullptr : &*found;
}

// Hidden slots are included, so resets and collider changes also reach pictures already dropped or
// not used on this page.
std::vector<Ref<StoryTellingDrabbleItem>> StoryTellingGameManager::Pictures() const {
    std::vector<Ref<StoryTellingDrabbleItem>> pictures;
    for (const Ref<Object>& slot : draggableItems)
        pictures.emplace_back(&slot->Get<StoryTellingDrabbleItem>());
    return pictures;
}

// While the letter's button is pressed, the worker rasterises what its story shows first: on the main
// thread, that would take more than a frame.
void StoryTellingGameManager::PrefetchStory(const std::string& category) const {
    const LetterStoryData* story = FindStory(category);
    if (!story) return;
    backgroundSprite->Prefetch(story->storyBackground);
    characterSprite->Prefetch(story->storyCharacterDefault);
    for (const Sprite* sprite : gameContainer->AllBelow<Sprite>()) sprite->Prefetch();
}

void StoryTellingGameManager::OnCategorySelected(const std::string& category) {
    if (HasBeenLeft() || !currentCategory.empty()) return;
    sm->PlaySpeech(storyStartClip);
    SetReplayAudioButton(storyStartClip);
    // The hit areas come on when the start clip is over: a clip of 3 seconds gives a delay of 3.
    ToggleBoxColliderForDraggableItems(storyStartClip.Length(), true);
    const LetterStoryData* story = FindStory(category);
    if (!story) return Log::Error("Invalid category selected: {}", category);

    // Set before InitializeStory, because SetupStorySet finds the character and background through
    // CurrentStory.
    currentCategory = category;
    StartNewSession();
    ToggleCategorySelection(false);
    gm->SetBackBtnOnClickEvent([self = Ref(this)] {
        if (self) self->ReturnToCategorySelection();
    });
    InitializeStory(*story);
    ActivateBackButtonAndSpawnItemsAfterAudio(BACK_HIDDEN_AT_START);
}

void StoryTellingGameManager::InitializeStory(const LetterStoryData& story) {
    // Must come before SetupStorySet, which reads the index: on page 0 markers and pictures show
    // at once, without a fade.
    currentSetIndex = 0;
    pageManager->SetupStorySet(story.stories.at(0));
    DeactivateObject(nextPageButton);
    if (!storyEndClips.empty()) sessionEndClip = Random::Pick(storyEndClips);
    for (std::size_t i = 0; i < draggableItems.size(); ++i) {
        // An earlier page turn may have faded the pictures to 0, and the first page does not fade
        // them in, so they are made opaque here.
        SetAlpha(*draggableItems[i]->Get<StoryTellingDrabbleItem>().plate, 1);
        SetAlpha(*draggableItemSprite[i], 1);
    }
}

void StoryTellingGameManager::OnItemDropped(StoryTellingDrabbleItem& draggableItem, Object& dropZone) {
    const LetterStoryData* story = CurrentStory();
    if (!story || currentSetIndex >= PAGE_COUNT) return;
    const StoryData& page = story->stories.at(currentSetIndex);
    // The marker's place in the list tells which answer it wants: 0 is correctItem, 1 is
    // correctItem2. A marker not in the list gives the list's size, which leaves expected empty,
    // and the drop is refused.
    const auto gap = std::ranges::find(currentDropZone, Ref<Object>(&dropZone)) - currentDropZone.begin();
    Picture expected;
    if (gap == 0) expected = page.correctItem;
    if (gap == 1 && page.HasTwoGaps()) expected = page.correctItem2;

    if (!expected || draggableItem.itemSprite->picture != expected) {
        // Wrong drops are only gently refused: a story is read, not scored.
        sm->PlaySoundEffect(incorrectSound);
        draggableItem.ResetToOriginalPositionSmoothly();
        draggableItem.Shake(WRONG_SHAKE_TIME, wrongShakeMagnitude);
        return;
    }
    // The marker itself keeps the answer: CheckAllItemsPlaced reads the pictures of the gaps, so
    // this must come before that call.
    dropZone.Get<Sprite>().picture = draggableItem.itemSprite->picture;
    draggableItem.object().SetActive(false);
    PulseEffect(&dropZone);
    if (!CheckAllItemsPlaced(page)) {
        sm->PlaySpeech(correctSound);
        return;
    }
    // From the next frame on, the leftover pictures cannot be picked up, as the page is finished.
    ToggleBoxColliderForDraggableItems(0, false);
    ActivateObject(nextPageButton);
    nextPagePulsation.Stop();
    PulseEffect(nextPageButton);
    nextPagePulsation = StartRoutine(StartNextPageButtonPulsation());
    sm->PlaySpeech(currentSetIndex == 0 ? nextPageCallToActionClip : correctSound);
}

bool StoryTellingGameManager::CheckAllItemsPlaced(const StoryData& storyData) const {
    // An empty slot or a short list counts as not filled, so a page whose marker could not be made
    // is never complete.
    const auto shows = [this](std::size_t gap, const Picture& picture) {
        return gap < currentDropZone.size() && currentDropZone[gap] &&
               currentDropZone[gap]->Get<Sprite>().picture == picture;
    };
    if (!shows(0, storyData.correctItem)) return false;
    return !storyData.HasTwoGaps() || shows(1, storyData.correctItem2);
}

void StoryTellingGameManager::OnNextPageButtonClicked() {
    // A second click during a turn would raise the index twice and skip a page.
    if (!nextPageButton->IsActive() || pageManager->IsTurning()) return;
    PlayPageTurnClip();
    nextPagePulsation.Stop();
    nextPageButton->scale = nextPageButtonDefaultScale;
    // Raised before StartPageTurn, whose routine picks the page by it: 0 becomes 1, and 2 becomes
    // 3, which is PAGE_COUNT and means the ending page.
    ++currentSetIndex;
    DeactivateObject(nextPageButton);
    ToggleBoxColliderForDraggableItems(0, false);
    for (const Ref<Object>& marker : currentDropZone) {
        if (marker) marker->Destroy();
    }
    for (std::size_t i = 0; i < draggableItems.size(); ++i) {
        pageManager->FadeSpritesOut(draggableItemSprite[i],
                                    draggableItems[i]->Get<StoryTellingDrabbleItem>().plate,
                                    PICTURE_FADE_OUT_TIME);
    }
    pageManager->StartPageTurn();
    ResetDraggableItemsPosition(0);
}

// Called by the page turn while the paper is folded. The character was faded out earlier in the
// turn, so its new picture, place and size are set before it fades back in.
void StoryTellingGameManager::ShowEndingPage() {
    PlayAudioClipWithKuvo(sessionEndClip);
    Object& character = characterSprite->object();
    characterSprite->picture = characterSpriteCompleted;
    character.position = originalCharacterSpritePosition + endingCharacterOffset;
    character.SetScale(endingCharacterScale);
    FadeCharacterSprite(characterSprite, StoryTellingPageManager::CHARACTER_FADE_TIME, true);
    pageManager->storyText->text = storyEndString;
    pageManager->storyText->style.size = endingFontSize;
    DeactivateObject(itemContainer);
    DeactivateObject(nextPageButton);
    character.order = ENDING_CHARACTER_ORDER;
    EndSession();
}

// A story read: stars, a tick on its letter, and back to the letters. The framework's round end is not
// called, so there is no progress step, no round record and no next round.
void StoryTellingGameManager::EndSession() {
    DeactivateObject(gm->soundReplayButton);
    if (starParticleSystem) starParticleSystem->ShowStars();
    MarkCategoryAsCompleted();
    // Statistics are written only with data collection on and a profile active. A status set
    // earlier is used as it is; Undefined becomes Finished. It goes back to Undefined afterwards,
    // so that the next story does not inherit it.
    if (gm->appSettings->profileLocaleSettings.hasDataCollectionEnabled && gm->ActiveProfile()) {
        if (gm->currentGameSessionStatus == GameSessionStatus::Undefined)
            gm->currentGameSessionStatus = GameSessionStatus::Finished;
        gm->ppdm->SortAndSaveWrongAnswersList(incorrectAnswerList);
        gm->ppdm->EndGameSession(gm->currentGameSessionStatus);
        gm->currentGameSessionStatus = GameSessionStatus::Undefined;
    }
    // Both delays count from now: the clip plays at 3 seconds and the letters return at 7. They
    // are kept with the story's routines, so leaving at 2 seconds cancels both.
    KeepStoryRoutine(After(CALL_TO_ACTION_AFTER, [this] { PlayCallToActionClip(); }));
    KeepStoryRoutine(After(BACK_TO_LETTERS_AFTER, [this] { ReturnToCategorySelection(); }));
}

void StoryTellingGameManager::MarkCategoryAsCompleted() {
    if (currentCategory.empty()) return;
    const auto button =
        std::ranges::find(categoryIconObjects, currentCategory, [](const Ref<Object>& o) { return o->name; });
    if (button != categoryIconObjects.end()) (*button)->Get<StoryTellingCategorySelector>().MarkCompleted();
    currentCategory.clear();
}

void StoryTellingGameManager::PlayCallToActionClip() {
    PlayAudioClipWithKuvo(callToActionClip);
}

void StoryTellingGameManager::ReturnToCategorySelection() {
    // Must come first: the position reset and the switching off of colliders below are kept
    // routines too, and would be stopped together with the old ones.
    StopStoryRoutines();
    pageManager->CancelTurn();
    ResetDraggableItemsPosition(0);
    pageManager->storyText->style.size = storyFontSize;
    ActivateObject(itemContainer);
    ActivateObject(nextPageButton);
    Object& character = characterSprite->object();
    character.order = characterOrder;
    character.position = originalCharacterSpritePosition;
    character.scale = originalCharacterSpriteScale;
    // A fade that was stopped can leave the character partly transparent.
    SetAlpha(*characterSprite, 1);
    for (const Ref<Object>& marker : currentDropZone) {
        if (marker) marker->Destroy();
    }
    currentDropZone.assign(2, nullptr);
    ToggleCategorySelection(true);
    ToggleBoxColliderForDraggableItems(0, false);
    DeactivateObject(gm->soundReplayButton);
    // HidingBackButton may have been stopped before it showed the button again.
    gm->backBtnObject->SetActive(true);
    RouteBackToMenu();
    // OnCategorySelected takes no letter until this is empty.
    currentCategory.clear();
}

// Nothing of a story that was left may act on the next one.
void StoryTellingGameManager::StopStoryRoutines() {
    for (const RoutineHandle& routine : storyRoutines) routine.Stop();
    storyRoutines.clear();
    for (const RoutineHandle* routine : {&backButtonHiding, &nextPagePulsation, &characterFade})
        routine->Stop();
}

void StoryTellingGameManager::KeepStoryRoutine(RoutineHandle routine) {
    // Finished handles are dropped on each call, so the list does not grow through a long story.
    std::erase_if(storyRoutines, [](const RoutineHandle& kept) { return !kept.IsRunning(); });
    storyRoutines.push_back(std::move(routine));
}

void StoryTellingGameManager::ToggleCategorySelection(bool isActive) {
    categorySelectionObject->SetActive(isActive);
    gameContainer->SetActive(!isActive);
}

void StoryTellingGameManager::RouteBackToMenu() {
    gm->SetBackBtnOnClickEvent(leaveToMenu);
}

void StoryTellingGameManager::PlayPageTurnClip() {
    if (!pageTurnClips.empty()) sm->PlaySoundEffect(Random::Pick(pageTurnClips));
}

void StoryTellingGameManager::SetCollidersOn(bool on) {
    collidersOn = on;
    for (const Ref<StoryTellingDrabbleItem>& picture : Pictures()) picture->hitArea->SetEnabled(on);
}

void StoryTellingGameManager::ToggleBoxColliderForDraggableItems(float delayTime, bool isTrue) {
    KeepStoryRoutine(StartRoutine(TogglingColliders(delayTime, isTrue)));
}

Routine StoryTellingGameManager::TogglingColliders(float delayTime, bool isTrue) {
    // A delay of 0 still waits one frame, so the switch does not happen inside the call that asked
    // for it.
    co_await (delayTime > 0 ? Seconds{delayTime} : NextFrame{});
    SetCollidersOn(isTrue);
}

void StoryTellingGameManager::ActivateBackButtonAndSpawnItemsAfterAudio(float delay) {
    // An older wait would show the button too early for the new delay.
    backButtonHiding.Stop();
    backButtonHiding = StartRoutine(HidingBackButton(delay));
}

Routine StoryTellingGameManager::HidingBackButton(float delay) {
    gm->backBtnObject->SetActive(false);
    co_await Seconds{delay};
    gm->backBtnObject->SetActive(true);
}

void StoryTellingGameManager::ResetDraggableItemsPosition(float delay) {
    KeepStoryRoutine(StartRoutine(ResettingPositions(delay)));
}

Routine StoryTellingGameManager::ResettingPositions(float delay) {
    co_await (delay > 0 ? Seconds{delay} : NextFrame{});
    for (const Ref<StoryTellingDrabbleItem>& picture : Pictures()) picture->ResetToOriginalPosition();
}

void StoryTellingGameManager::PulseEffect(Ref<Object> target) {
    StartRoutine(Pulsing(target));
}

Routine StoryTellingGameManager::Pulsing(Ref<Object> target) {
    if (!target) co_return;
    const Vec2 start = target->scale;
    for (const bool growing : {true, false}) {
        for (float t = 0; t < PULSE_TIME; t += Time::Delta()) {
            // The target may be destroyed between frames, as gap markers are when the page is
            // turned.
            if (!target) co_return;
            const float share = std::clamp(t / PULSE_TIME, 0.0f, 1.0f);
            // Halfway through the growth, at 0.25 seconds, the share is 0.5 and the scale is 1 +
            // 0.25 * 0.5 = 1.125 times the start. The shrinking half runs the same way back.
            target->scale = start * (1 + (PULSE_GROWTH - 1) * (growing ? share : 1 - share));
            co_await NextFrame{};
        }
    }
    if (target) target->scale = start;
}

Routine StoryTellingGameManager::StartNextPageButtonPulsation() {
    while (nextPageButton->IsActive()) {
        nextPageButton->scale = nextPageButtonDefaultScale;
        co_await Seconds{NEXT_PAGE_PULSE_INTERVAL};
        // The page may have been turned during the wait.
        if (!nextPageButton->IsActive()) break;
        PulseEffect(nextPageButton);
    }
}

void StoryTellingGameManager::FadeCharacterSprite(Ref<Sprite> spriteRenderer, float duration, bool fadeIn) {
    characterFade.Stop();
    characterFade = StartRoutine(FadingCharacter(spriteRenderer, duration, fadeIn));
}

Routine StoryTellingGameManager::FadingCharacter(Ref<Sprite> spriteRenderer, float duration, bool fadeIn) {
    for (float counter = 0; counter < duration;) {
        // Time is added before the share is taken, so the last pass reaches a share of exactly 1
        // and needs no closing step.
        counter += Time::Delta();
        const float share = std::clamp(counter / duration, 0.0f, 1.0f);
        if (!spriteRenderer) co_return;
        SetAlpha(*spriteRenderer, fadeIn ? share : 1 - share);
        co_await NextFrame{};
    }
}
