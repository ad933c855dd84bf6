#pragma once

#include "engine/draw/Drawable.h"

// Fills its object's rectangle with a colour: a panel, a pill or a disc, sharp at any size.
class Shape final : public Drawable {
public:
    static constexpr float ROUND = 1e6f;  // The radius of a pill or a disc.

    Color color;
    float radius = 0;
    float lip = 0;  // A darker edge this deep shows below the rectangle.
    std::optional<Color> lipColor;
    float border = 0;  // The width of an outline inside the rectangle.
    Color borderColor;
    float fill = 1;  // The share of the width that is drawn, from the left.

    explicit Shape(Color color = Colors::WHITE, float radius = 0, float lip = 0)
        : color(color), radius(radius), lip(lip) {}

    void Draw(Painter& painter) override;
};
