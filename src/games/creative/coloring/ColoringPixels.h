#pragma once

#include <vector>

#include "games/creative/common/Pixels.h"

// The pixel work of colouring by number, where an area is one exact colour.
namespace ColoringPixels {

// Whitens all but the near-black outlines and what is fully transparent. An area whose own colour is
// near black is whitened too.
void MakeTextureEmpty(Texture& texture, const std::vector<Pixel>& pieceColors);

// The indices of the connected pixels of exactly the start's colour, spreading out from it. Empty from
// outside the texture or from a transparent pixel.
std::vector<int> GetPixelsFloodFill(PixelPoint start, const Texture& texture);

}  // namespace ColoringPixels
