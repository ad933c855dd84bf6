/*
 * Clears the board and deals a round's things onto random tiles, one after another, leaving their
 * flight to the manager.
 */
#include "games/logic/sorting/SortingRoundManagerKana.h"

#include "games/logic/sorting/SortingManagerKana.h"

Routine SortingRoundManagerKana::SetTiles(std::vector<ObjectTemplate> first,
                                          std::vector<ObjectTemplate> second) {
    for (const Ref<Object>& thing : currentTiles) {
        if (thing) thing->Destroy();
    }
    currentTiles.clear();
    // A copy to draw from, so that no tile is used twice; three pairs need six tiles.
    std::vector<Ref<Object>> free = tiles;
    const auto takeTile = [&free] {
        const int at = Random::Range(0, static_cast<int>(free.size()));
        const Ref<Object> tile = free.at(at);
        free.erase(free.begin() + at);
        return tile;
    };
    // Ends with the shorter list. Things appear at 0, 0.5, 1, 1.5, 2 and 2.5 seconds for three
    // pairs, "One" and "Two" by turns.
    for (std::size_t k = 0; k < first.size() && k < second.size(); ++k) {
        co_await SpawnObjectWithDelay(first[k], takeTile(), "One", 0);
        const Ref<Object> secondTile = takeTile();
        co_await Seconds{SPAWN_INTERVAL};
        co_await SpawnObjectWithDelay(second[k], secondTile, "Two", 0);
        co_await Seconds{SPAWN_INTERVAL};
    }
}

Routine SortingRoundManagerKana::SpawnObjectWithDelay(ObjectTemplate made, Ref<Object> tile, std::string tag,
                                                      float delay) {
    if (delay > 0) co_await Seconds{delay};
    // The tile may have gone during the wait.
    if (!tile) co_return;
    Object& thing = made(*tile);
    thing.tag = tag;
    thing.layer = Layer::Foreground;
    // The thing belongs to its tile but starts at the spawn point, so a move to the parent's
    // origin brings it onto the tile.
    thing.SetWorldPosition(spawnPoint);
    SortingManagerKana& game = *SortingManagerKana::gameManager;
    game.MoveObjectToPosition(thing, {}, game.MOVE_SPEED, FLY_IN_DELAY, true);
    currentTiles.emplace_back(thing);
}

void SortingRoundManagerKana::Replace(Object& old, Object& made) {
    for (Ref<Object>& thing : currentTiles) {
        if (thing.Get() == &old) thing = made;
    }
}
