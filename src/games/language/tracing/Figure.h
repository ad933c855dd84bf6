#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Picture.h"
#include "games/language/tracing/Polyline.h"

// A letter, digit or picture outline as the content build gives it: its strokes in writing order.
struct Figure {
    static constexpr float BASELINE = -100;     // Where letters stand.
    static constexpr float PICTURE_SIDE = 128;  // Pictures hang from the origin, to the right.

    std::string group;
    std::string name;
    AudioClip clip;
    Picture picture;
    std::vector<Polyline> strokes;

    Rect Bounds() const;
};

// Reads a set such as "en-letters", "hi-numbers" or "pictures".
std::vector<Figure> ReadFigures(std::string_view set);
