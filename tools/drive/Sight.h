#pragma once

#include <string>
#include <vector>

#include "drive/Ink.h"
#include "engine/scene/Object.h"

// Something on the screen: a target by its object's name, a text by its words or a picture by its name.
struct Seen {
    std::string name;
    Rect rect;  // In window pixels. A press in the middle of a target's reaches it.
    Ref<Object> object;
    float alpha = 1;         // As it is drawn, with its object's and its own.
    float turn = 0;          // Degrees counter-clockwise on the screen.
    Color color;             // A text's, as it is drawn.
    std::vector<Ink> parts;  // A text's stretches in colours of their own.

    Vec2 Center() const { return rect.Center(); }
};

// What a person could see and press now.
struct Sight {
    std::vector<Seen> targets;
    std::vector<Seen> texts;
    std::vector<Seen> pictures;

    static Sight Take();
};
