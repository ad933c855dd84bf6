#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

class Text;

// A stretch of a text drawn in one colour.
struct Ink {
    std::string text;
    Color color;
};

// The colour of a text as it is drawn, greyed where its object is.
Color InkOf(const Text& text, bool grey);

// The stretches of a text in markup, with the colour that each is drawn in: those of its spans, the text's
// own elsewhere. Empty when no span colours any of it.
std::vector<Ink> ColouredParts(const Text& text, bool grey);

// "#RRGGBB".
std::string HexOf(Color color);
