#pragma once

#include "games/creative/drawing/DrawingGameManager.h"

// Turns the presses that no control took into pen strokes and bucket fills. Its collider lies under
// the whole screen.
class DrawingHand final : public Component, public TouchHandler {
public:
    explicit DrawingHand(DrawingGameManager& game) : game(game) {}

    void OnPress(const PointerEvent& event) override;
    void OnHold(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    std::optional<PixelPoint> PixelUnder(Vec2 world) const;
    void PenBrush(Vec2 world);

    Ref<DrawingGameManager> game;
    bool isStroking = false;
    bool no_drawing_on_current_drag = false;  // Such a stroke paints nothing, wherever it goes.
    std::optional<PixelPoint> previous_drag_position;
};
