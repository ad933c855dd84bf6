/*
 * Lets the child choose an outing, drag things into a bag and then say how many were taken.
 * Choosing a card starts a session, and the items appear once its clip has played. The finish
 * button first asks for the number and, on later presses, checks it; a right count completes the
 * outing and leads back to the cards, or ends the game after the last one. An empty
 * currentCategory means no outing is open, and canPlay blocks input between outings. The back
 * button's handler is swapped for each outing and put back afterwards.
 */
#include "games/world/whatitake/WhatITakeTodayGameManager.h"

#include "framework/BackButton.h"
#include "framework/GameHost.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/feedback/ProgressBarManager.h"

namespace {

constexpr float BUTTONS_BEFORE_INTRO_ENDS = 3.8f;
constexpr float BUTTON_INTERVAL = 0.75f;

}  // namespace

void WhatITakeTodayGameManager::Setup() {
    SESSION_COUNT = static_cast<int>(categoryIconObjects.size());
    // Kept before any outing replaces the handler; RouteBackToMenu puts this one back.
    leaveToMenu = gm->backBtn->OnClickEvent;
    BaseSessionedGameManager::Setup();
}

void WhatITakeTodayGameManager::StartGame() {
    BaseSessionedGameManager::StartGame();
    InitializeGame();
}

void WhatITakeTodayGameManager::InitializeGame() {
    const float introLength = sm->GetSpeechPlayTime(gameStartClip);
    for (int i = 0; i < std::ssize(categoryIcons); ++i) {
        // The cards come in one by one near the end of the intro. With an intro of 10 s, the first
        // three appear after 6.2, 6.95 and 7.7 s.
        if (categoryIcons[i])
            categoryIcons[i]->AppearAfter(introLength - BUTTONS_BEFORE_INTRO_ENDS + BUTTON_INTERVAL * i);
    }
    selectedItems.clear();
    itemsInBag = 0;
    SetFinishButtonTappable(false);
    numberScrollbar->SetValue(1);
    ToggleCategorySelection(true);
}

const std::vector<WhatITakeTodayGameManager::ItemData>* WhatITakeTodayGameManager::ItemsOf(
    int category) const {
    // The order must match CATEGORY_NAMES, as the index found there also selects the clip and the
    // background. Any other index gives null, and then nothing is spawned.
    const std::array lists{&birthdayItems, &beachItems, &picnicItems, &shopItems};
    return category >= 0 && category < std::ssize(lists) ? lists[category] : nullptr;
}

void WhatITakeTodayGameManager::OnCategorySelected(const std::string& category) {
    // A card counts only while no outing is open, so a second press can't start another on top of
    // the first.
    if (!canPlay || !currentCategory.empty()) return;
    if (completedCategories.contains(category)) return Log::Info("{} has already been completed.", category);
    sm->BtnClickSound();
    const auto found = std::ranges::find(CATEGORY_NAMES, category);
    if (found == CATEGORY_NAMES.end()) return Log::Error("Invalid category selected: {}", category);
    const int index = static_cast<int>(found - CATEGORY_NAMES.begin());

    currentCategory = category;
    // Set before StartNewSession, so that the session starts with this outing's clip.
    sessionStartClip = categoryAudioClips[index];
    StartNewSession();

    ToggleCategorySelection(false);
    // The handler is held by the back button, so it checks that this manager still exists before
    // calling it.
    gm->SetBackBtnOnClickEvent([self = Ref(this)] {
        if (self) self->ReturnToCategorySelection();
    });
    itemSpawner->ClearSpawnedItems();
    UpdateBackground(index);
    // Hidden while the clip plays; SpawnAfterClip brings it back just before the items appear.
    gm->backBtnObject->SetActive(false);
    spawning.Stop();
    spawning = StartRoutine(SpawnAfterClip(ItemsOf(index), sm->GetSpeechPlayTime(categoryAudioClips[index])));
}

Routine WhatITakeTodayGameManager::SpawnAfterClip(const std::vector<ItemData>* items, float delay) {
    co_await Seconds{delay};
    gm->backBtnObject->SetActive(true);
    if (items) itemSpawner->SpawnItems(*items);
}

void WhatITakeTodayGameManager::OnItemDroppedIntoBag(DraggableItem& item) {
    // An item in the bag can't be dragged again, so it is counted once.
    item.SetInteractable(false);
    sm->PlaySpeech(item.itemData.itemAudioClip);
    selectedItems.emplace_back(&item);
    ++itemsInBag;
    SetFinishButtonTappable(true);
}

void WhatITakeTodayGameManager::OnFinishButtonPressed() {
    if (!canPlay || currentCategory.empty()) return;
    // The first press only asks for the number and shows the scrollbar. The comparison below is
    // reached from the next press on.
    if (!scrollBarContainer->IsActive()) {
        PlayAudioClipWithKuvo(howManyItemsDidYouTake);
        scrollBarContainer->SetActive(true);
        return;
    }
    if (numberScrollbar->Number() == itemsInBag) {
        sm->PlaySoundEffect(correctSound);
        finishButtonIcon->picture = activeFinishButtonSprite;
        SetFinishButtonTappable(false);
        return EndSession();
    }
    // Records the true count, not the number chosen: with three items in the bag and the scrollbar
    // at 1, "3" is listed.
    incorrectAnswerList.push_back(std::to_string(itemsInBag));
    OnIncorrectAnswer();
    Log::Info("Incorrect number selected.");
}

// The outing is done: the things left out stay where they are, out of reach, until the outing screen.
void WhatITakeTodayGameManager::EndSession() {
    canPlay = false;
    for (const Ref<DraggableItem>& item : itemSpawner->spawnedItems) {
        if (item) item->SetInteractable(false);
    }
    gm->gameTimeDisplay->PauseTiming();
    gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                  roundTotalClicksCount);
    ActivateObject(gm->dimmer);
    if (starParticleSystem) starParticleSystem->ShowStars();
    // Must come before the progress bar, which shows the number of completed outings including
    // this one.
    MarkCategoryAsCompleted();
    if (!isProgressBarDisabled) gm->pbm->UpdateProgressBar(static_cast<int>(completedCategories.size()));
    roundEnded.Raise();
    // MarkCategoryAsCompleted ends the game after the last outing, and then there are no cards to
    // return to.
    if (isGameEnded) return;
    backToCategories.Stop();
    backToCategories = After(BACK_TO_CATEGORIES_DELAY, [this] { ForceBackToCategorySelection(); });
}

void WhatITakeTodayGameManager::MarkCategoryAsCompleted() {
    if (!currentCategory.empty()) {
        // Completed names form a set, so repeating one would not bring the game nearer to its end.
        completedCategories.insert(currentCategory);
        const auto icon =
            std::ranges::find(categoryIcons, currentCategory,
                              [](const Ref<WhatITakeTodayCategoryIcon>& i) { return i->CategoryName; });
        if (icon != categoryIcons.end()) (*icon)->MarkCompleted();
        currentCategory.clear();
    }
    if (std::ssize(completedCategories) == std::ssize(categoryIconObjects)) {
        // The menu handler is restored first, so the back button no longer leads to the cards when
        // the game ends.
        RouteBackToMenu();
        EndGame();
    }
}

// The end of the game through the framework's slot (the developer panel's) closes the open outing's round.
void WhatITakeTodayGameManager::EndGame() {
    if (isGameEnded) return;
    backToCategories.Stop();
    BaseSessionedGameManager::EndGame();
}

void WhatITakeTodayGameManager::ForceBackToCategorySelection() {
    if (std::ssize(completedCategories) == std::ssize(categoryIconObjects)) return;
    DeactivateObject(gm->dimmer);
    ResetGameToInitialState();
    // Has to follow the reset, which leaves the button tappable.
    SetFinishButtonTappable(false);
    ToggleCategorySelection(true);
    RouteBackToMenu();
    canPlay = true;
    PlayAudioClipWithKuvo(continueNextCategory);
}

void WhatITakeTodayGameManager::ReturnToCategorySelection() {
    // A count that is still to come after a finished outing would take the child away from here.
    backToCategories.Stop();
    // Otherwise the items of the abandoned outing could still appear over the cards.
    spawning.Stop();
    DeactivateObject(gm->dimmer);
    ResetGameToInitialState();
    // Cleared without being marked as completed, so an outing left early can be chosen again.
    currentCategory.clear();
    ToggleCategorySelection(true);
    DeactivateObject(gm->soundReplayButton);
    // The stopped routine may not have reached the line that shows the button again.
    gm->backBtnObject->SetActive(true);
    RouteBackToMenu();
    canPlay = true;
}

void WhatITakeTodayGameManager::ResetGameToInitialState() {
    numberScrollbar->SetValue(1);
    scrollBarContainer->SetActive(false);
    // Only the items put in the bag are reset. The spawned ones remain until the next outing
    // clears them.
    for (const Ref<DraggableItem>& item : selectedItems) {
        if (item) item->ResetToDraggableState();
    }
    selectedItems.clear();
    itemsInBag = 0;
    finishButtonIcon->picture = defaultFinishButtonSprite;
    SetFinishButtonTappable(true);
}

void WhatITakeTodayGameManager::ToggleCategorySelection(bool isActive) {
    categorySelectionObject->SetActive(isActive);
    // The cards and the outing's parts are never active together: whichever way the switch goes,
    // these get the opposite state.
    for (const Ref<Object>& part : {spawnContainer, backpack, Ref<Object>(finishButton->object())})
        part->SetActive(!isActive);
    if (isActive) {
        scrollBarContainer->SetActive(false);
        backgroundObject->picture = homeBackground;
    }
}

// While an outing's card is pressed, the worker rasterises what choosing it shows: on the main thread,
// that would take more than a frame. What is prefetched sooner, at the start, the shell lets go of.
void WhatITakeTodayGameManager::PrefetchOuting(int index) const {
    // Applies the same conditions as choosing a card, so nothing is prepared for an outing that
    // can't be opened. The range is checked before the name is looked up by index.
    if (!canPlay || !currentCategory.empty() || index < 0 || index >= std::ssize(backgroundSprites) ||
        completedCategories.contains(CATEGORY_NAMES.at(index)))
        return;
    backgroundObject->Prefetch(backgroundSprites[index]);
    for (const Sprite* sprite : backpack->AllBelow<Sprite>()) sprite->Prefetch();
}

void WhatITakeTodayGameManager::UpdateBackground(int index) {
    // An index without a picture leaves the current background in place.
    if (index >= 0 && index < std::ssize(backgroundSprites))
        backgroundObject->picture = backgroundSprites[index];
}

void WhatITakeTodayGameManager::SetFinishButtonTappable(bool tappable) {
    finishButton->interactable = tappable;
}

void WhatITakeTodayGameManager::RouteBackToMenu() {
    gm->SetBackBtnOnClickEvent(leaveToMenu);
}
