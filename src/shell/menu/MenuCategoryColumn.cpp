/*
 * Fills one subject's column with a tile for each game the edition shows in the current language,
 * and covers the tiles while the list scrolls. The tile template and the references must be set
 * before Init.
 */
#include "shell/menu/MenuCategoryColumn.h"

#include "shell/MainGameManager.h"

void MenuCategoryColumn::Init(const std::vector<GameSettings*>& games, const std::string& title) {
    const AppLocaleSettings& edition = *MainGameManager::Instance->appSettings;
    categoryTitle->style.family = edition.menuFontAsset;
    categoryTitle->text = title;
    for (GameSettings* game : games) {
        if (edition.IsGameShownInMenu(game, edition.currentLanguageSettings->language)) AddButton(game);
    }
    Log::Info("Menu showing {} for category{}", buttonsDictionary.size(), title);
    // Starts uncovered, since no scroll event has come yet to lift the cover.
    ToggleMenuButtonsOverlay(false);
    scrollDetector->startScrolling.Add(this, [this] { ToggleMenuButtonsOverlay(true); });
    scrollDetector->endScrolling.Add(this, [this] { ToggleMenuButtonsOverlay(false); });
}

void MenuCategoryColumn::AddButton(GameSettings* game) {
    // Games are told apart by address, so one listed twice still gets a single tile.
    if (buttonsDictionary.contains(game)) return;
    buttonsDictionary[game] = menuGameButtonTemplate(*gameButtonsContainer, *game);
    buttonsDictionary[game]->Init(game);
}
