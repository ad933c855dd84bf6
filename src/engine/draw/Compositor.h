#pragma once

#include <unordered_map>

#include "engine/draw/DrawItem.h"

// Keeps a picture of the screen up to date by redrawing only where a frame differs from the last.
class Compositor {
public:
    // Answers the rectangles of `target` that it redrew; none when nothing changed.
    std::vector<Rect> Update(_cairo_surface* target, Vec2 size, const std::vector<DrawItem>& items);

    // Makes the next Update redraw everything, as after the target's pixels were lost.
    void Invalidate() { isValid = false; }
    bool IsInvalid() const { return !isValid; }

private:
    struct Footprint {
        std::uint64_t look;
        Rect bounds;
    };

    std::vector<Rect> FindDamage(const std::vector<DrawItem>& items) const;
    void Redraw(_cairo* canvas, const Rect& area, const std::vector<DrawItem>& items);
    const DrawItem& Painted(const DrawItem& item);

    std::vector<Footprint> shown;
    // Turned pictures that hold still, turned once into upright copies, by their looks.
    std::unordered_map<std::uint64_t, DrawItem> turnedCopies;
    std::unordered_map<std::uint64_t, int> turnedFrames;  // How many frames each has been shown unchanged.
    bool isValid = false;
};
