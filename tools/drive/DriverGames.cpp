// The driver's short cuts through the menu.
#include "drive/Driver.h"
#include "profiles/PlayerProfileManager.h"
#include "shell/menu/MenuManager.h"

namespace {

// Seconds of game time for each single wait. Open makes up to four of them, two within
// PassTutorial, so it can take 20 in all.
constexpr float PATIENCE = 5;

bool IsMenuReady() {
    const MainGameManager& gm = *MainGameManager::Instance;
    return Scenes().Active().name == MainGameManager::MENU_SCENE && !gm.inputBlocked;
}

}  // namespace

std::vector<GameSettings*> Driver::Games() const {
    const AppLocaleSettings& edition = *MainGameManager::Instance->appSettings;
    std::vector<GameSettings*> games;
    for (GameSettings* game : edition.menuLocaleSettings.GetAllGameSettings()) {
        const bool isShown = edition.IsGameShownInMenu(game, edition.currentLanguageSettings->language);
        // A game may be listed more than once; it keeps the place where it first appears.
        if (isShown && std::ranges::count(games, game) == 0) games.push_back(game);
    }
    return games;
}

void Driver::PassTutorial() {
    if (!WaitUntil(IsMenuReady, PATIENCE))
        throw std::runtime_error("neither the tutorial nor the menu is showing");
    MainGameManager::Instance->mm->ExitTutorial();
    WaitUntil(IsMenuReady, PATIENCE);
}

void Driver::Open(const std::string& productId) {
    const std::vector<GameSettings*> games = Games();
    const auto game = std::ranges::find(games, productId, &GameSettings::productId);
    // Checked before anything is touched, so an unknown id leaves the app where it was.
    if (game == games.end()) throw std::runtime_error("there is no tile " + productId);
    PassTutorial();
    MainGameManager& gm = *MainGameManager::Instance;
    if (gm.ppm->IsViewOpen()) gm.ppm->ReturnToMenu();

    MenuManager& menu = *gm.mm;
    const int level = LevelOfTile(**game);
    // A condition for WaitUntil that also acts: each look makes at most one move through the menu,
    // and the frames up to the next look let it play out.
    const auto turnTowardsTile = [&] {
        const int page = menu.CurrentViewIndex();
        // One return for two cases: false while input is blocked, so that no move is made then,
        // and true once the columns show the right level. Columns of another level are rolled
        // back, so that the level can be chosen again.
        if (gm.inputBlocked || (page == MenuManager::COLUMNS && gm.difficulty == level))
            return !gm.inputBlocked;
        if (page == MenuManager::START) menu.RollNextView();
        if (page == MenuManager::LEVELS) menu.DifficultyBtnClick(level);
        if (page == MenuManager::COLUMNS) menu.RollPrevView();
        return false;
    };
    WaitUntil(turnTowardsTile, PATIENCE);
    menu.StartGame(*game);
    WaitUntil([&] { return SceneName() == (*game)->sceneName && !gm.inputBlocked; }, PATIENCE);
}

int Driver::LevelOfTile(const GameSettings& game) {
    const auto& column =
        *MainGameManager::Instance->appSettings->menuLocaleSettings.GetCategoryForGame(&game);
    // The game's own level goes first. For a game of level 2 whose tile shows only at 1, this
    // tries 2, 0, then 1 and answers 1.
    for (const int level : {game.GetLevel(), 0, 1, 2, 3}) {
        // Null means that the column has nothing for this level.
        const auto* shown = column.GetGamesForDifficulty(level);
        if (shown && std::ranges::count(*shown, &game) > 0) return level;
    }
    return game.GetLevel();
}
