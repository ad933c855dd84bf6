#pragma once

#include "engine/draw/Drawable.h"

// A line through points in its object's space; with no width, the filled polygon.
class Line final : public Drawable {
public:
    std::vector<Vec2> points;
    Color color;
    float width;
    float dash = 0;  // The distance from one dot to the next; 0 for an unbroken line.
    bool closed = false;

    Line(std::vector<Vec2> points, Color color, float width)
        : points(std::move(points)), color(color), width(width) {}

    void Draw(Painter& painter) override { painter.Path({points, color, width, dash, closed}); }
};
