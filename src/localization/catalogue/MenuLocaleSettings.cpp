/*
 * Searches the catalogue through its columns and levels, or through the owned records by product
 * id. The results are plain pointers into this catalogue, so they must not outlive it.
 */
#include "localization/catalogue/MenuLocaleSettings.h"

#include <algorithm>

const std::vector<GameSettings*>* GameCategorySettings::GetGamesForDifficulty(int level) const {
    // The first entry for the level wins. The pointer is good only until difficulities changes.
    const auto entry = std::ranges::find(difficulities, level, &GameDifficulity::difficulity);
    return entry == difficulities.end() ? nullptr : &entry->games;
}

std::vector<GameSettings*> MenuLocaleSettings::GetAllGameSettings() const {
    std::vector<GameSettings*> all;
    for (const auto& category : categorySettings) {
        for (const auto& entry : category.difficulities) {
            all.insert(all.end(), entry.games.begin(), entry.games.end());
        }
    }
    return all;
}

const GameCategorySettings* MenuLocaleSettings::GetCategoryForGame(const GameSettings* game) const {
    for (const auto& category : categorySettings) {
        for (const auto& entry : category.difficulities) {
            // Compares addresses, so a copy of a record belongs to no column.
            if (std::ranges::count(entry.games, game) > 0) return &category;
        }
    }
    return nullptr;
}

Picture MenuLocaleSettings::GetCategorySpriteForGame(const GameSettings* game) const {
    const GameCategorySettings* category = GetCategoryForGame(game);
    return category ? category->icon : Picture();
}

GameSettings* MenuLocaleSettings::FindGame(std::string_view productId) const {
    // Goes through the records, not the columns, so it also finds a game that no column lists.
    for (const auto& game : records) {
        if (game->productId == productId) return game.get();
    }
    return nullptr;
}
