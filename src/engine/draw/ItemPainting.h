#pragma once

#include "engine/draw/DrawItem.h"

// Paints the part of the item that lies in `area`, a rectangle of whole pixels.
void PaintItem(_cairo* canvas, const DrawItem& item, const Rect& area);

// Whether nothing behind the item can be seen anywhere in `area`.
bool Hides(const DrawItem& item, const Rect& area);
