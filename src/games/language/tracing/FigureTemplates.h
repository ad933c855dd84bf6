#pragma once

#include "games/language/tracing/Figure.h"
#include "games/language/tracing/TracableLetter.h"

struct Pen {
    Color ink;
    float width = 16;
};

// How figures look, and how much a finger may wobble on them.
namespace FigureTemplates {

TracableLetter::Template Letter(Figure figure, Pen pen);
TracableLetter::Template Outline(Figure figure, Pen pen);
SwipeTrail::Template Ink(Color ink);

}  // namespace FigureTemplates
