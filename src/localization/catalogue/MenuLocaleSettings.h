#pragma once

#include <memory>

#include "localization/catalogue/GameSettings.h"

// The games of one column at one menu level, top to bottom.
struct GameDifficulity {
    int difficulity = 0;
    std::vector<GameSettings*> games;
};

// One subject column of the menu.
struct GameCategorySettings {
    int order = 0;
    Picture icon;
    std::string title;
    std::vector<GameDifficulity> difficulities;

    // Null when the column has no entry for the level.
    const std::vector<GameSettings*>* GetGamesForDifficulty(int level) const;
};

// An edition's game catalogue, and the owner of its records.
struct MenuLocaleSettings {
    std::vector<Picture> difficultyIcons;
    std::vector<GameCategorySettings> categorySettings;
    std::string menuTextLocalizationFile;
    std::vector<std::unique_ptr<GameSettings>> records;

    // In menu order; a game appears once for every entry that lists it.
    std::vector<GameSettings*> GetAllGameSettings() const;

    // The first column that lists the game, or null.
    const GameCategorySettings* GetCategoryForGame(const GameSettings* game) const;
    Picture GetCategorySpriteForGame(const GameSettings* game) const;

    GameSettings* FindGame(std::string_view productId) const;
};
