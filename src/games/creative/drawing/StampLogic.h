#pragma once

#include "games/creative/drawing/DrawingGameManager.h"

// Makes its object's button a stamp: held for a moment, it gives a copy that follows the finger and is
// painted where the finger lifts.
class StampLogic final : public Component {
public:
    static constexpr float HOLD_TIME = 0.25f;
    static constexpr int STAMP_SIZE = 150;  // Pixels of the canvas.

    StampLogic(DrawingGameManager& game, DrawingCatalogue::Entry stamp)
        : game(game), stamp(std::move(stamp)) {}

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine SelectStamp();

    Ref<DrawingGameManager> game;
    DrawingCatalogue::Entry stamp;
    RoutineHandle selecting;
    Ref<Object> movableStamp;
};
