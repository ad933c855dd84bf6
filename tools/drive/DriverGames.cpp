// The driver's short cuts through the menu.
#include "drive/Driver.h"
#include "shell/MainGameManager.h"

std::vector<GameSettings*> Driver::Games() const {
    const AppLocaleSettings& edition = *MainGameManager::Instance->appSettings;
    std::vector<GameSettings*> games;
    for (GameSettings* game : edition.menuLocaleSettings.GetAllGameSettings()) {
        const bool isShown = edition.IsGameShownInMenu(game, edition.currentLanguageSettings->language);
        if (isShown && std::ranges::count(games, game) == 0) games.push_back(game);
    }
    return games;
}

void Driver::PassTutorial() {
    WaitUntil(
        [&] {
            return SceneName() == MainGameManager::MENU_SCENE && !MainGameManager::Instance->inputBlocked;
        },
        5);
}

void Driver::Open(const std::string& productId) {
    const std::vector<GameSettings*> games = Games();
    const auto game = std::ranges::find(games, productId, &GameSettings::productId);
    if (game == games.end()) throw std::runtime_error("there is no tile " + productId);
    MainGameManager& gm = *MainGameManager::Instance;
    if (!WaitUntil([&] { return SceneName() == MainGameManager::MENU_SCENE && !gm.inputBlocked; }, 5)) {
        throw std::runtime_error("a game opens only from the tutorial or the menu");
    }
    gm.difficulty = (*game)->GetLevel();
    gm.TriggerBackBtnEnabled();
    gm.LoadGame(*game);
    gm.OnViewVisible();
    WaitUntil([&] { return SceneName() == (*game)->sceneName && !gm.inputBlocked; }, 5);
}
