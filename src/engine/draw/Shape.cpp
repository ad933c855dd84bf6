/*
 * Draws a rectangle as up to three boxes, from back to front: the lip, the body, then the outline.
 */
#include "engine/draw/Shape.h"

namespace {

constexpr float LIP_DARKENING = 0.2f;

}  // namespace

void Shape::Draw(Painter& painter) {
    Rect rect = object().LocalRect();
    rect.max.x = Lerp(rect.min.x, rect.max.x, Clamp01(fill));
    // Held to half the shorter side, so the huge ROUND gives a pill: 40 by 10 gets corners of 5.
    const float corner = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    if (lip > 0) {
        // Only the part that shows, so that a fading shape doesn't darken.
        const Rect edge{rect.min - Vec2{0, lip},
                        {rect.max.x, std::min(rect.max.y - lip, rect.min.y + 2 * corner)}};
        painter.Box({edge, corner, lipColor.value_or(color.Darker(LIP_DARKENING))});
    }
    painter.Box({rect, corner, color});
    if (border > 0)
        painter.Box({rect.Grown(-border / 2), std::max(0.0f, corner - border / 2), borderColor, border});
}
