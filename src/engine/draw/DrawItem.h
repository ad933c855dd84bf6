#pragma once

#include <variant>

#include "engine/draw/Raster.h"

// A raster; the item's space is its pixels.
struct ImageDraw {
    std::shared_ptr<Raster> raster;
};

// A filled rectangle with round corners, or its outline when `strokeWidth` is set.
struct BoxDraw {
    Rect rect;
    float radius = 0;
    Color color;
    float strokeWidth = 0;
};

// A line with round ends and joins through the points, or the filled polygon when `width` is 0.
struct PathDraw {
    std::vector<Vec2> points;
    Color color;
    float width = 0;
    float dash = 0;  // The distance from one dot to the next; 0 for an unbroken line.
    bool closed = false;
};

// What masks let through, in window pixels.
struct Clip {
    Rect rect;
    Rect roundedRect = {};
    float radius = 0;
    std::shared_ptr<Raster> stencil = {};
    Affine stencilToScreen = {};
};

// One thing to composite. A frame is a list of these from back to front.
struct DrawItem {
    std::variant<ImageDraw, BoxDraw, PathDraw> what;
    Affine toScreen;
    float alpha = 1;
    Clip clip;
    Rect bounds;             // Whole pixels that it may touch.
    std::uint64_t look = 0;  // Equal for items that put the same pixels in the same place.
};
