#pragma once

#include "engine/draw/Raster.h"

struct _cairo_surface;

// Composites a turned or slanted raster over a 32-bit image surface within `area` (whole pixels), sampling
// it bilinearly as cairo's own filter does. Cairo's renderer takes a general, much slower path for these
// than for upright images, and the mascot's swinging parts are drawn so every frame.
// Returns false, having drawn nothing, for a surface that is not a 32-bit image.
bool PaintTurned(_cairo_surface* target, const Raster& image, const Affine& toScreen, float alpha,
                 const Rect& area);
