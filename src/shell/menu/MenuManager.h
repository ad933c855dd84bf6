#pragma once

#include "framework/ui/ScrollDetect.h"
#include "shell/menu/MenuCategoryColumn.h"
#include "shell/menu/MenuView.h"

// Leads from the start page over the choice of a level to the columns of games, or on the very first
// start through the tutorial's pages. A new one comes with every load of the menu scene.
class MenuManager final : public Component {
public:
    enum Page { START, PASSED_OVER, LEVELS, COLUMNS, LEAVING };

    static inline Event<> InitCompleted;  // Once a run, when the menu proper is first ready.

    Ref<TutorialManager> tm;
    Ref<Object> viewsContainer;
    Ref<ScrollView> categoryScrollRect;
    Ref<ScrollDetect> categoryScrollDetector;
    Ref<Object> categoryColumnsHolder;
    std::function<MenuCategoryColumn&(Object& holder, const GameCategorySettings&)> categoryColumnTemplate;
    Ref<Sprite> difficultyIcon;

    int CurrentViewIndex() const { return currentViewIndex; }

    void RollNextView();
    void RollPrevView();
    void SwipeLeft();
    void SwipeRight() { RollPrevView(); }
    void DifficultyBtnClick(int level);
    // False when the tap came too soon after the last one.
    bool GameBtnClick(GameSettings* game);
    void StartGame(GameSettings* game);
    void ExitTutorial();
    void SetBackBtnSprite(int index);

private:
    void OnFirstFrame() override { SetUp(); }

    void SetUp();
    void SetInitializedComplete();
    MenuView* GetViewByIndex(int index) const;
    bool Move(bool forward);
    void ToggleButtons();
    void StartCooldown(float delay);
    void UpdateCategoryView();
    void UpdateMenuSettings();
    void EnableMenuButtons() { CoverColumns(false); }
    void DisableMenuButtons() { CoverColumns(true); }
    void CoverColumns(bool cover);

    const Ref<MainGameManager> gm = MainGameManager::Instance;
    std::vector<Ref<MenuCategoryColumn>> allColumns;
    int currentViewIndex = START;
    bool updateGMCurrentViewIndex = true;
    bool rollNextViewCooldown = true;  // Both are true while the action is allowed.
    bool gameButtonCooldown = true;
};
