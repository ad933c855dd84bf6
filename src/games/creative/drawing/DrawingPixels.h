#pragma once

#include "games/creative/common/Pixels.h"

// The pixel work of free drawing. Each function applies what it changed.
namespace DrawingPixels {

// Lays square dabs, 2 * `width` + 1 pixels a side, about a pixel apart from one point to the other.
// Exactly black pixels are outlines and stay.
void ColourBetween(Texture& texture, PixelPoint from, PixelPoint to, int width, Pixel color);

// True when red, green and blue each differ by less than the tolerance and `c1` is not transparent.
bool AreColorsSimilar(Pixel c1, Pixel c2, int tolerance);

// Fills the connected pixels that are similar to the start's. It leaves near-black pixels, those already
// like the fill, and a lone pixel.
void FloodFill(Texture& texture, PixelPoint start, Pixel fill, int tolerance);

// A white sheet with the opaque pixels of the page in its middle.
std::shared_ptr<Texture> MergeOntoSheet(const Texture& page, int width, int height);

// Paints all but the faintest pixels of the stamp, opaquely and over outlines too.
void Stamp(Texture& texture, const Texture& stamp, PixelPoint center);

}  // namespace DrawingPixels
