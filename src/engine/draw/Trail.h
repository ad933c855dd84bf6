#pragma once

#include <deque>
#include <limits>

#include "engine/draw/Drawable.h"

// Draws the way that its object has come, in world space.
class Trail final : public Drawable {
public:
    Color color;
    float startWidth;  // At the object.
    float endWidth;    // At the oldest point.
    float lifetime = std::numeric_limits<float>::infinity();
    float minStep = 0.5f;
    bool emitting = true;

    Trail(Color color, float width) : color(color), startWidth(width), endWidth(width) {}

    void Clear() { marks.clear(); }
    // Extends the trail to a world point, for an object that moves more than once in a frame.
    void AddPoint(Vec2 world);
    void Draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 position;
        float time;
    };

    void LateUpdate() override;
    bool IsAtRest() const override { return !emitting && marks.empty(); }

    std::deque<Mark> marks;
};
