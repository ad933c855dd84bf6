#pragma once

#include "games/logic/common/SortingObjectBehaviour.h"
#include "games/logic/sorting/SortingManagerKana.h"

// A strip along the edge of the board: a thing dragged into it flies back to its tile.
class GameBorder final : public Component, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override {
        if (!other.object().Find<SortingObjectBehaviour>() || !SortingManagerKana::gameManager) return;
        SortingManagerKana& game = *SortingManagerKana::gameManager;
        game.MoveObjectToPosition(other.object(), {}, game.MOVE_SPEED, 0, false);
    }
};
