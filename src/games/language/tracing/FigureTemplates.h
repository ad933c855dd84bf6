#pragma once

#include "games/language/tracing/Figure.h"
#include "games/language/tracing/TracableLetter.h"

// How figures look, and how much a finger may wobble on them.
namespace FigureTemplates {

TracableLetter::Template Letter(Figure figure, Color ink);
TracableLetter::Template Outline(Figure figure, Color ink);
SwipeTrail::Template Ink(Color ink);

}  // namespace FigureTemplates
