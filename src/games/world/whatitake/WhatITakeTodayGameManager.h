#pragma once

#include <array>
#include <set>

#include "framework/BaseSessionedGameManager.h"
#include "games/world/whatitake/WhatITakeTodayParts.h"

// What I take today: the child picks an outing, drags what it wants to take into the backpack, and then
// counts the things taken on a number bar. A right count completes the outing; after all four the game ends.
// Every outing is a statistics round, and a wrong count is its mistake.
class WhatITakeTodayGameManager final : public BaseSessionedGameManager {
public:
    using ItemData = WhatITakeTodayItem;

    static constexpr std::array<const char*, 4> CATEGORY_NAMES{"Birthday", "Beach", "Picnic", "Shop"};
    static constexpr float BACK_TO_CATEGORIES_DELAY = 5;

    Ref<WhatItakeTodayItemSpawner> itemSpawner;
    std::vector<ItemData> birthdayItems, beachItems, picnicItems, shopItems;
    std::array<Ref<WhatITakeTodayCategoryIcon>, 4> categoryIcons;
    std::vector<Ref<Object>>
        categoryIconObjects;  // Named as their outings; as many as there are to complete.
    std::array<AudioClip, 4> categoryAudioClips;
    std::vector<Picture> backgroundSprites;
    Ref<Sprite> backgroundObject;
    AudioClip howManyItemsDidYouTake, continueNextCategory;
    Ref<Object> categorySelectionObject, spawnContainer, backpack, scrollBarContainer;
    Ref<WhatITakeTodayBag> bag;
    Ref<NumberBar> numberScrollbar;
    Ref<Button> finishButton;
    Ref<Sprite> finishButtonIcon;
    Picture defaultFinishButtonSprite, activeFinishButtonSprite;
    Picture homeBackground;  // Behind the outing screen.

    void OnCategorySelected(const std::string& category);
    void PrefetchOuting(int index) const;
    void OnItemDroppedIntoBag(DraggableItem& item);
    void OnFinishButtonPressed();
    // The back button while an outing is under way.
    void ReturnToCategorySelection();

    bool CanPlay() const { return canPlay; }
    const std::string& CurrentCategory() const { return currentCategory; }
    const std::set<std::string>& CompletedCategories() const { return completedCategories; }
    int ItemsInBag() const { return itemsInBag; }

private:
    void Setup() override;
    void StartGame() override;
    void EndSession() override;
    void EndGame() override;

    void InitializeGame();
    Routine SpawnAfterClip(const std::vector<ItemData>* items, float delay);
    void ForceBackToCategorySelection();
    void ResetGameToInitialState();
    void MarkCategoryAsCompleted();
    void ToggleCategorySelection(bool isActive);
    void UpdateBackground(int index);
    void SetFinishButtonTappable(bool tappable);
    void RouteBackToMenu();
    const std::vector<ItemData>* ItemsOf(int category) const;

    std::vector<Ref<DraggableItem>> selectedItems;
    int itemsInBag = 0;
    std::set<std::string> completedCategories;
    std::string currentCategory;
    std::function<void()> leaveToMenu;
    RoutineHandle spawning, backToCategories;
};
