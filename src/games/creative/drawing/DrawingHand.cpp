/*
 * Turns a press into a stroke or a fill, as drawingOrFilling says. A stroke paints on press, hold
 * and release and becomes one saved step at its end, while a fill is painted and saved within the
 * press.
 */
#include "games/creative/drawing/DrawingHand.h"

#include "games/creative/drawing/DrawingPixels.h"

void DrawingHand::OnPress(const PointerEvent& event) {
    if (!game->canDraw) return;
    const std::optional<PixelPoint> pixel = PixelUnder(event.position);
    if (!game->drawingOrFilling) {
        isStroking = true;
        no_drawing_on_current_drag = !pixel;
        previous_drag_position.reset();
        PenBrush(event.position);
    } else if (pixel) {
        DrawingPixels::FloodFill(game->canvas->GetTexture(), *pixel, game->currentColor,
                                 DrawableObject::floodFillTolerance);
        game->canvas->saveStep();
        game->PlayBubblePop();
    }
}

void DrawingHand::OnHold(const PointerEvent& event) {
    if (isStroking) PenBrush(event.position);
}

void DrawingHand::OnRelease(const PointerEvent& event) {
    // Ends the stroke and tells whether there was one, so the release after a fill or a refused
    // press saves no step.
    if (!std::exchange(isStroking, false)) return;
    PenBrush(event.position);
    game->canvas->saveStep();
}

std::optional<PixelPoint> DrawingHand::PixelUnder(Vec2 world) const {
    const PixelPoint pixel = game->canvas->WorldToPixelCoordinates(world);
    if (!game->canvas->GetTexture().Contains(pixel.x, pixel.y)) return std::nullopt;
    return pixel;
}

void DrawingHand::PenBrush(Vec2 world) {
    if (no_drawing_on_current_drag) return;
    const std::optional<PixelPoint> pixel = PixelUnder(world);
    // The first dab has no previous position, so the line runs from the pixel to itself. A finger
    // still on the same pixel paints nothing more.
    if (pixel && pixel != previous_drag_position) {
        DrawingPixels::ColourBetween(game->canvas->GetTexture(), previous_drag_position.value_or(*pixel),
                                     *pixel, game->Pen_Width, game->currentColor);
    }
    // Empty when the finger is off the canvas, so a stroke that leaves and returns starts anew
    // instead of drawing a line across the gap.
    previous_drag_position = pixel;
}
