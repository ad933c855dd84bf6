/*
 * Prepares a page for colouring and finds the area around a pixel. MakeTextureEmpty gives the
 * areas one exact white, so that afterwards the remaining outlines and transparent pixels are what
 * bounds a fill. GetPixelsFloodFill then spreads breadth first over pixels equal to the start.
 */
#include "games/creative/coloring/ColoringPixels.h"

namespace ColoringPixels {
namespace {

constexpr int OUTLINE_TOLERANCE = 20;

// (20, 20, 20, 235) still counts as near black, (21, 0, 0, 255) does not.
bool IsNearBlack(Pixel pixel) {
    return pixel.r <= OUTLINE_TOLERANCE && pixel.g <= OUTLINE_TOLERANCE && pixel.b <= OUTLINE_TOLERANCE &&
           pixel.a >= 255 - OUTLINE_TOLERANCE;
}

}  // namespace

void MakeTextureEmpty(Texture& texture, const std::vector<Pixel>& pieceColors) {
    for (Pixel& pixel : texture.Pixels()) {
        const bool isOutline =
            IsNearBlack(pixel) && std::ranges::find(pieceColors, pixel) == pieceColors.end();
        if (!isOutline && pixel.a != 0) pixel = Pixels::WHITE;
    }
    texture.Apply();
}

std::vector<int> GetPixelsFloodFill(PixelPoint start, const Texture& texture) {
    if (!texture.Contains(start.x, start.y) || texture.At(start.x, start.y).a == 0) return {};
    const Pixel target = texture.At(start.x, start.y);
    const int width = texture.Width(), count = width * texture.Height();

    std::vector<bool> isReached(count);
    std::vector<int> region;  // Also the queue.
    const auto reach = [&, pixels = texture.Pixels().data()](int index) {
        if (isReached[index] || pixels[index] != target) return;
        // Marked on joining the queue, so no index enters twice.
        isReached[index] = true;
        region.push_back(index);
    };

    reach(start.x + start.y * width);
    for (std::size_t next = 0; next < region.size(); ++next) {
        const int index = region[next], x = index % width;
        if (index + width < count) reach(index + width);
        // Without the tests on x the fill would wrap around: at width 4, index 3 + 1 is the first
        // pixel of the next row. Diagonal neighbours are left out, so a thin slanted line still
        // holds the paint.
        if (x + 1 < width) reach(index + 1);
        if (x > 0) reach(index - 1);
        if (index >= width) reach(index - width);
    }
    return region;
}

}  // namespace ColoringPixels
