#pragma once

#include <vector>

#include "engine/core/Math.h"

// A path of straight pieces through at least one point.
struct Polyline {
    std::vector<Vec2> points;

    float Length() const;
    Vec2 PointAt(float distance) const;  // Clamped to the ends.
    float HeadingAt(float distance) const;
    float DistanceTo(Vec2 point) const;
};
