#pragma once

#include "engine/scene/Object.h"

// Makes its object's rectangle catch the pointer. With no handler above it, it just blocks.
class HitArea : public Component {
public:
    float padding = 0;  // Reaches this far beyond the rectangle.

    explicit HitArea(float padding = 0) : padding(padding) {}

    Rect Area() const { return object().LocalRect().Grown(padding); }
};
