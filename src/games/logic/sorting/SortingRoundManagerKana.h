#pragma once

#include "games/logic/common/SortingObjectBehaviour.h"

// The board of the sorting game: the tiles that a round's things fly onto.
class SortingRoundManagerKana final : public Component {
public:
    static constexpr float SPAWN_INTERVAL = 0.5f;
    static constexpr float FLY_IN_DELAY = 0.5f;

    std::vector<Ref<Object>> tiles;         // At least six; each with an animator with "Bounce".
    Vec2 spawnPoint{};                      // In the world: where things fly in from.
    std::vector<Ref<Object>> currentTiles;  // The things of the round.

    // Clears the board of the last round and lays one kind and then the other by turns.
    Routine SetTiles(std::vector<ObjectTemplate> first, std::vector<ObjectTemplate> second);
    Routine SpawnObjectWithDelay(ObjectTemplate made, Ref<Object> tile, std::string tag, float delay);
    void Replace(Object& old, Object& made);
};
