/*
 * Moves the player between the menu's pages and keeps the shell's buttons in step with the page
 * shown. Buttons and swipes end in Move, which slides one page out, notes the new index here and
 * in the game manager, and slides the next page in. As that manager holds the page and the level,
 * SetUp can bring a newly loaded menu back to where the last one stood. SetUp runs on the first
 * frame and again when the tutorial is left.
 */
#include "shell/menu/MenuManager.h"

#include "engine/core/Runtime.h"
#include "framework/BackButton.h"
#include "framework/DevTestTool.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "localization/LocaleHelper.h"
#include "shell/background/BackgroundChanger.h"
#include "shell/language/UILanguageSelector.h"
#include "shell/tutorial/MessageBoardManager.h"
#include "shell/tutorial/TutorialManager.h"

namespace {

// A little longer than a page's slide of 0.38 seconds, so input stays blocked until the page
// stands still.
constexpr float blockTimeForMenuViewSwipe = 0.4f;
constexpr float PAGE_COOLDOWN = 0.5f;
constexpr float GAME_COOLDOWN = 1;

struct MenuMemory {
    bool isInitialLoadDone = false;
};

}  // namespace

void MenuManager::SetUp() {
    gm->mm = this;
    gm->tm = tm;
    gm->BlockInputFor(blockTimeForMenuViewSwipe);
    // The game manager keeps this callback and can outlive the menu, so it checks that the menu is
    // still there.
    gm->SetBackBtnOnClickEvent([self = Ref(*this)] {
        if (self) self->RollPrevView();
    });
    gm->canOpenGame = true;
    gm->dimmer->SetActive(false);
    gm->soundReplayButton->SetActive(false);
    gm->sm->natureSoundSource->UnPause();
    gm->sm->ChangeVolume(1);

    tm->SetTutorial();
    gm->mbm->SetMessageBoard();
    if (!tm->showTutorial) gm->dtt->SetDevTestTool();

    currentViewIndex = gm->currentMenuViewIndex;
    // Move triggers the back button only when START is entered or left, so a menu that opens on a
    // later page has to do it here. Its columns are new too, and need filling.
    if (currentViewIndex != START) {
        gm->TriggerBackBtnEnabled();
        UpdateCategoryView();
    }
    ToggleButtons();
    // The start page comes in from the right; any other comes from the left, as if the player had
    // gone back to it.
    GetViewByIndex(currentViewIndex)->Slide(currentViewIndex == START);

    categoryScrollDetector->startScrolling.AddOnce(this, &MenuManager::DisableMenuButtons);
    categoryScrollDetector->endScrolling.AddOnce(this, &MenuManager::EnableMenuButtons);
    UILanguageSelector::onPostLanguageChange.AddOnce(this, &MenuManager::UpdateMenuSettings);
    SetInitializedComplete();
}

void MenuManager::SetInitializedComplete() {
    // While the tutorial shows, the first test fails and the flag stays unset, so the SetUp after
    // the tutorial can still raise the event.
    if (!tm->showTutorial && !std::exchange(PerRun<MenuMemory>().isInitialLoadDone, true))
        InitCompleted.Raise();
}

void MenuManager::ExitTutorial() {
    if (!tm->showTutorial) return;
    tm->ExitTutorial();
    SetUp();
}

MenuView* MenuManager::GetViewByIndex(int index) const {
    const Object& container = tm->showTutorial ? *tm->tutorialContainer : *viewsContainer;
    return index >= 0 && index < container.ChildCount() ? container.Child(index).Find<MenuView>() : nullptr;
}

void MenuManager::RollNextView() {
    if (rollNextViewCooldown && Move(true)) StartCooldown(PAGE_COOLDOWN);
}

// The menu lingers under a game that has just begun, and a finger already down can still swipe it.
void MenuManager::RollPrevView() {
    if (!gm->isInGame) Move(false);
}

// A swipe never ends on an empty page: not on the columns before a level is chosen, nor beyond them.
void MenuManager::SwipeLeft() {
    const int lastPage = gm->difficulty < 0 ? LEVELS : COLUMNS;
    if (tm->showTutorial || currentViewIndex < lastPage) RollNextView();
}

bool MenuManager::Move(bool forward) {
    int target = currentViewIndex + (forward ? 1 : -1);
    // Index 1 is skipped both ways: from START (0) forward to LEVELS (2), and from LEVELS back to
    // START. Going back from START gives -1, which has no page, so the move is refused before
    // anything changes.
    if (!tm->showTutorial && target == PASSED_OVER) target = forward ? LEVELS : START;
    if (!GetViewByIndex(target)) return false;

    // A game that is loading has its own, longer block.
    if (!gm->isInGame) gm->BlockInputFor(blockTimeForMenuViewSwipe);
    if (!tm->showTutorial && (currentViewIndex == START || target == START)) gm->TriggerBackBtnEnabled();
    GetViewByIndex(currentViewIndex)->Slide(forward);
    currentViewIndex = target;
    if (updateGMCurrentViewIndex) gm->currentMenuViewIndex = target;
    GetViewByIndex(target)->Slide(forward);
    ToggleButtons();
    return true;
}

void MenuManager::ToggleButtons() {
    if (tm->showTutorial) return;
    const int page = currentViewIndex;
    gm->backBtnObject->SetActive(page != START && page != LEAVING);
    gm->ToggleLeftButtons(page < COLUMNS);
    gm->ToggleTopButtons(page == COLUMNS);
    gm->TogglePrintablesButton(page == START);
    gm->bc->ShowFlag(page == START);
    SetBackBtnSprite(page);
}

// The Indian edition's first level keeps the white button up to the choice of a level.
void MenuManager::SetBackBtnSprite(int index) {
    BackgroundChanger& backgrounds = *gm->bc;
    const bool isIndianEggLevel = LocaleHelper::IsIndian(*gm->appSettings) && gm->difficulty == 0;
    if (backgrounds.areWhiteButtonsEnabled || (isIndianEggLevel && index >= START && index <= LEVELS))
        return backgrounds.SetBackBtnWhite();
    backgrounds.SetBackBtnGray();
}

void MenuManager::StartCooldown(float delay) {
    // Both flags drop together, so a page turn holds off taps on games for half a second, and a
    // tap on a game holds off RollNextView for a second.
    rollNextViewCooldown = gameButtonCooldown = false;
    After(delay, [this] { rollNextViewCooldown = gameButtonCooldown = true; });
}

void MenuManager::DifficultyBtnClick(int level) {
    if (currentViewIndex != LEVELS) return;
    gm->difficulty = level;
    // The columns are built before their page slides in, and the level must be stored first
    // because UpdateCategoryView reads it.
    UpdateCategoryView();
    if (Move(true)) StartCooldown(PAGE_COOLDOWN);
}

void MenuManager::UpdateCategoryView() {
    const int level = gm->difficulty;
    if (level < 0) return;
    Log::Info("showing menu for Difficulty{}", level);
    const MenuLocaleSettings& menuSettings = gm->appSettings->menuLocaleSettings;
    allColumns.clear();
    difficultyIcon->picture = menuSettings.difficultyIcons.at(level);
    categoryColumnsHolder->DestroyChildren();
    for (const GameCategorySettings& category : menuSettings.categorySettings) {
        const auto* games = category.GetGamesForDifficulty(level);
        if (!games) continue;
        allColumns.emplace_back(categoryColumnTemplate(*categoryColumnsHolder, category))
            ->Init(*games, category.title);
    }
    categoryScrollRect->SetOffset(0);
}

void MenuManager::UpdateMenuSettings() {
    if (currentViewIndex == COLUMNS) UpdateCategoryView();
}

void MenuManager::CoverColumns(bool cover) {
    for (const Ref<MenuCategoryColumn>& column : allColumns) column->ToggleMenuButtonsOverlay(cover);
}

bool MenuManager::GameBtnClick(GameSettings* game) {
    if (!gameButtonCooldown) return false;
    StartGame(game);
    StartCooldown(GAME_COOLDOWN);
    return true;
}

// The game is shown once the empty last page has slid in, so this move waits for no cooldown.
void MenuManager::StartGame(GameSettings* game) {
    if (currentViewIndex != COLUMNS) return;
    // From here on the game manager keeps COLUMNS (3) although this menu moves to LEAVING (4), so
    // the menu loaded after the game opens on the columns again.
    updateGMCurrentViewIndex = false;
    gm->LoadGame(game);
    Move(true);
    FirebaseEventLogger::LogButtonPressOpenGame(game->productId);
    FirebaseEventLogger::LogGameInteraction(game->gameName, "Start_game");
}
