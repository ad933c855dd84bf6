/*
 * Paints straight into the pixels of a texture: pen strokes, flood fills, and one picture laid
 * over another. The pen goes around exactly black pixels, and a fill does not start on nearly
 * black ones, which keeps outlines whole. Pixels are changed first and applied once at the end,
 * for the touched area or, after a fill, for the whole texture. Colouring pages and stamps share
 * Overlay and differ in which alpha they accept and what they write.
 */
#include "games/creative/drawing/DrawingPixels.h"

namespace DrawingPixels {
namespace {

constexpr int OUTLINE_TOLERANCE = 15;
constexpr int FAINTEST_PAGE_ALPHA = 253;
constexpr int FAINTEST_STAMP_ALPHA = 26;

void MarkPixelsToColour(Texture& texture, PixelPoint center, int thickness, Pixel color) {
    // The dab is clipped to the texture, so its centre may lie near an edge: with thickness 5 and
    // x = 2, the columns run from 0 to 7.
    const int left = std::max(center.x - thickness, 0),
              right = std::min(center.x + thickness, texture.Width() - 1);
    const int top = std::min(center.y + thickness, texture.Height() - 1);
    for (int y = std::max(center.y - thickness, 0); y <= top; ++y) {
        Pixel* row = &texture.At(0, y);
        for (int x = left; x <= right; ++x) {
            if (row[x] != Pixels::BLACK) row[x] = color;
        }
    }
}

// Neighbours outside the texture do not count, so a corner pixel is judged by the two it has.
bool HasSimilarNeighbour(const Texture& texture, PixelPoint at, int tolerance) {
    const PixelPoint neighbours[] = {{at.x + 1, at.y}, {at.x - 1, at.y}, {at.x, at.y + 1}, {at.x, at.y - 1}};
    return std::ranges::any_of(neighbours, [&](PixelPoint next) {
        return texture.Contains(next.x, next.y) &&
               AreColorsSimilar(texture.At(next.x, next.y), texture.At(at.x, at.y), tolerance);
    });
}

// Calls `paint` with each pixel of the layer and the one that it lies on, when there is one.
template <class Paint>
void Overlay(Texture& texture, const Texture& layer, PixelPoint corner, Paint paint) {
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            // Parts of the layer beyond the edge are skipped, which lets a stamp hang over the
            // side of the canvas.
            if (texture.Contains(corner.x + x, corner.y + y)) {
                paint(layer.At(x, y), texture.At(corner.x + x, corner.y + y));
            }
        }
    }
    const Vec2 min(corner.x, corner.y);
    texture.Apply({min, min + Vec2(layer.Width(), layer.Height())});
}

}  // namespace

void ColourBetween(Texture& texture, PixelPoint from, PixelPoint to, int width, Pixel color) {
    const Vec2 start(from.x, from.y), end(to.x, to.y);
    // One step for each pixel of distance, rounded up: from (0, 0) to (3, 4) there are 5 steps and
    // so 6 dabs.
    const int steps = static_cast<int>(std::ceil(Distance(start, end)));
    for (int step = 0; step <= steps; ++step) {
        // The last step takes the end itself. That puts the final dab exactly on the target, and
        // avoids dividing 0 by 0 when both points are the same and steps is 0.
        const Vec2 at = step == steps ? end : Lerp(start, end, static_cast<float>(step) / steps);
        MarkPixelsToColour(texture, {static_cast<int>(at.x), static_cast<int>(at.y)}, width, color);
    }
    // The opposite corner is start + end - low: for (2, 9) and (6, 1), low is (2, 1) and the other
    // corner (6, 9). Growing the rectangle by more than the width takes in the dabs around both
    // ends.
    const Vec2 low(std::min(from.x, to.x), std::min(from.y, to.y));
    texture.Apply(Rect{low, start + end - low}.Grown(width + 1.0f));
}

bool AreColorsSimilar(Pixel c1, Pixel c2, int tolerance) {
    return std::abs(c1.r - c2.r) < tolerance && std::abs(c1.g - c2.g) < tolerance &&
           std::abs(c1.b - c2.b) < tolerance && c1.a != 0;
}

void FloodFill(Texture& texture, PixelPoint start, Pixel fill, int tolerance) {
    if (!texture.Contains(start.x, start.y)) return;
    const Pixel original = texture.At(start.x, start.y);
    if (AreColorsSimilar(original, Pixels::BLACK, OUTLINE_TOLERANCE)) return;
    if (AreColorsSimilar(original, fill, tolerance) || !HasSimilarNeighbour(texture, start, tolerance))
        return;

    fill.a = 255;  // A painted pixel must count as similar to the fill, or it would be painted for ever.
    // The exact start colour is tested by itself because AreColorsSimilar refuses transparent
    // pixels, and the start may be one. Other shades are open when near the original and not yet
    // near the fill.
    const auto isOpen = [=](Pixel pixel) {
        return pixel == original ||
               (AreColorsSimilar(pixel, original, tolerance) && !AreColorsSimilar(pixel, fill, tolerance));
    };

    // A whole run of a row is filled at once, and seeds each open run above and below it.
    std::vector<PixelPoint> seeds{start};
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        Pixel* row = &texture.At(0, y);
        // A pixel can be seeded from the row above and from the row below, so it may have been
        // painted since it was pushed.
        if (!isOpen(row[x])) continue;
        int left = x, end = x + 1;
        while (left > 0 && isOpen(row[left - 1])) --left;
        while (end < texture.Width() && isOpen(row[end])) ++end;
        // The run is half-open: if columns 2 to 6 are open around x = 4, left is 2 and end is 7.
        std::fill(row + left, row + end, fill);

        for (const int nextY : {y - 1, y + 1}) {
            // Since x is already inside, this tests only whether the row exists.
            if (!texture.Contains(x, nextY)) continue;
            const Pixel* next = &texture.At(0, nextY);
            bool wasOpen = false;
            for (int column = left; column < end; ++column) {
                const bool open = next[column] != fill && isOpen(next[column]);
                // Only the first column of an open run is pushed: with 3 to 5 and 8 to 9 open, the
                // seeds are 3 and 8. A run that reaches further left is completed when its seed is
                // taken up.
                if (open && !wasOpen) seeds.push_back({column, nextY});
                wasOpen = open;
            }
        }
    }
    texture.Apply();
}

std::shared_ptr<Texture> MergeOntoSheet(const Texture& page, int width, int height) {
    const auto sheet = std::make_shared<Texture>(width, height, Pixels::WHITE);
    // A page of 900 by 600 on a sheet of 1200 by 800 would get its corner at (150, 100). A page
    // larger than the sheet gets a negative corner and loses its margins evenly.
    Overlay(*sheet, page, {(width - page.Width()) / 2, (height - page.Height()) / 2},
            [](Pixel from, Pixel& onto) {
                // Paler pixels are dropped, not blended, so the white of the sheet stays there.
                if (from.a >= FAINTEST_PAGE_ALPHA) onto = from;
            });
    return sheet;
}

void Stamp(Texture& texture, const Texture& stamp, PixelPoint center) {
    Overlay(texture, stamp, {center.x - stamp.Width() / 2, center.y - stamp.Height() / 2},
            [](Pixel from, Pixel& onto) {
                if (from.a >= FAINTEST_STAMP_ALPHA) onto = {from.r, from.g, from.b, 255};
            });
}

}  // namespace DrawingPixels
