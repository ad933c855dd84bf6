/*
 * Draws a raster through an affine transform straight into the memory of a cairo image surface.
 * PaintTurned walks the target row by row, maps each pixel centre back into the image in 16.16
 * fixed point, and has Sampler blend the four pixels around that place. The result is faded by the
 * opacity and laid over what is there. The helpers treat a pixel as premultiplied, with alpha in
 * the top byte, and work on two channels at a time within one 32-bit word.
 */
#include "engine/draw/Resampling.h"

#include <cairo.h>
#include <emmintrin.h>

#include <cstring>

namespace {

constexpr std::uint32_t LOW = 0x00FF00FF;  // Red and blue, or alpha and green once shifted down.
constexpr int FRACTION_BITS = 16;
constexpr float ONE = 1 << FRACTION_BITS;

// Every channel times `scale` / 256.
std::uint32_t Scale(std::uint32_t pixel, std::uint32_t scale) {
    // The low pair is shifted back down after the product; the high pair was shifted down before
    // it, so its product already lies in place. `scale` may be 256, which changes nothing: 255 *
    // 256 still fits the 16 bits a channel has here.
    return ((pixel & LOW) * scale >> 8 & LOW) | ((pixel >> 8 & LOW) * scale & ~LOW);
}

// Two channels times `scale` / 255, rounded.
std::uint32_t ScaleLow(std::uint32_t channels, std::uint32_t scale) {
    // Divides by 255 without a division: 255 * 255 + 128 is 65153, adding its own upper byte, 254,
    // gives 65407, and the shift by 8 leaves 255. No lane passes 16 bits, so nothing carries into
    // its neighbour.
    const std::uint32_t product = channels * scale + 0x00800080;
    return (product + (product >> 8 & LOW)) >> 8 & LOW;
}

// Premultiplied `source` over `target`, each channel held at 255.
std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t left = 255 - (source >> 24);
    std::uint32_t low = (source & LOW) + ScaleLow(target & LOW, left);
    std::uint32_t high = (source >> 8 & LOW) + ScaleLow(target >> 8 & LOW, left);
    // A sum above 255 sets bit 8 of its lane, which turns the 0x100 into 0xFF and fills the
    // channel: 300 becomes 255. Without the carry only bit 8 is added, and the mask drops it: 200
    // stays 200.
    low = (low | (0x01000100 - (low >> 8 & 0x00010001))) & LOW;
    high = (high | (0x01000100 - (high >> 8 & 0x00010001))) & LOW;
    return low | high << 8;
}

// Holds a bare pointer into the raster, which must outlive it, and takes the rows to follow each
// other with exactly `width` pixels each.
class Sampler {
public:
    explicit Sampler(const Raster& image)
        : pixels(image.Row(0).data()), width(image.Width()), height(image.Height()) {}

    // The pixel at (u, v) in 16.16 fixed point, from the four around it; outside the image is clear.
    std::uint32_t At(std::int32_t u, std::int32_t v) const {
        const int column = u >> FRACTION_BITS;
        const int row = v >> FRACTION_BITS;
        // Column and row -1 are let through because such a place still touches the first pixels.
        // At u = -0.25 the column is -1 and column 0 weighs 96 of 128, so the edges fade out
        // smoothly.
        if (column < -1 || column >= width || row < -1 || row >= height) return 0;
        std::uint64_t top, bottom;  // Two pixels side by side in each.
        if (column >= 0 && column + 1 < width && row >= 0 && row + 1 < height) {
            const std::uint32_t* const corner = pixels + static_cast<std::ptrdiff_t>(row) * width + column;
            // Copies two neighbours at once, the left one into the low half, just as the slower
            // branch below puts them together.
            std::memcpy(&top, corner, sizeof top);
            std::memcpy(&bottom, corner + width, sizeof bottom);
        } else {
            top = Texel(column, row) | std::uint64_t{Texel(column + 1, row)} << 32;
            bottom = Texel(column, row + 1) | std::uint64_t{Texel(column + 1, row + 1)} << 32;
        }
        // Flat colour, as most of a drawing is.
        if (top == bottom && static_cast<std::uint32_t>(top) == top >> 32)
            return static_cast<std::uint32_t>(top);
        return Blend(top, bottom, Weight(u), Weight(v));
    }

private:
    // In 128 steps, as cairo's renderer weighs.
    static int Weight(std::int32_t position) {
        // Takes the top 7 bits of the fraction: 0.5 is 32768, which gives 64.
        return static_cast<int>(static_cast<std::uint32_t>(position) >> (FRACTION_BITS - 7) & 127);
    }

    // The four pixels weighed, a channel in each 16-bit lane: down the columns, then across.
    static std::uint32_t Blend(std::uint64_t top, std::uint64_t bottom, int across, int down) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i above = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
        const __m128i below = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
        // The two weights add up to 128, so a lane holds at most 255 * 128 = 32640. That fits the
        // signed 16 bits that the multiplication below expects.
        const __m128i columns =
            _mm_add_epi16(_mm_mullo_epi16(above, _mm_set1_epi16(static_cast<short>(128 - down))),
                          _mm_mullo_epi16(below, _mm_set1_epi16(static_cast<short>(down))));
        // Sets each channel of the left pixel beside the same channel of the right one, so that
        // one multiply-and-add weighs the pair.
        const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8));
        __m128i sum = _mm_madd_epi16(pairs, _mm_set1_epi32(across << 16 | (128 - across)));
        // Both weighings together multiply by 128 * 128 = 1 << 14; half of that is added first to
        // round.
        sum = _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << 13)), 14);
        const __m128i words = _mm_packs_epi32(sum, sum);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }

    std::uint32_t Texel(int column, int row) const {
        const bool inside = column >= 0 && column < width && row >= 0 && row < height;
        return inside ? pixels[static_cast<std::ptrdiff_t>(row) * width + column] : 0;
    }

    const std::uint32_t* pixels;
    int width;
    int height;
};

std::int32_t Fixed(float value) {
    return static_cast<std::int32_t>(std::lround(value * ONE));
}

}  // namespace

bool PaintTurned(cairo_surface_t* target, const Raster& image, const Affine& toScreen, float alpha,
                 const Rect& area) {
    // A flat transform is refused as well, since the sampling below needs its inverse.
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) || toScreen.IsFlat())
        return false;
    // Cairo must finish its pending drawing before the pixels are touched directly, and be told of
    // the change afterwards, as is done at the end.
    cairo_surface_flush(target);
    const int left = std::max(0, static_cast<int>(std::floor(area.min.x)));
    const int top = std::max(0, static_cast<int>(std::floor(area.min.y)));
    const int right =
        std::min(cairo_image_surface_get_width(target), static_cast<int>(std::ceil(area.max.x)));
    const int bottom =
        std::min(cairo_image_surface_get_height(target), static_cast<int>(std::ceil(area.max.y)));
    unsigned char* const pixels = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);

    const Sampler sampler(image);
    const Affine back = toScreen.Inverse();
    // One pixel to the right on the target is this fixed step in the image, so a row needs only
    // additions. Each row starts from a freshly computed place, which keeps rounding errors from
    // adding up over the rows.
    const std::int32_t stepU = Fixed(back.x.x);
    const std::int32_t stepV = Fixed(back.x.y);
    // Full opacity is 256, not 255, so that Scale can divide by a shift and be skipped when
    // nothing fades.
    const auto opacity = static_cast<std::uint32_t>(std::lround(Clamp01(alpha) * 256));
    for (int y = top; y < bottom; ++y) {
        // Pixel centres, less half a pixel of the image, so that whole numbers fall on its pixels' centres.
        const Vec2 start = back * Vec2(left + 0.5f, y + 0.5f) - Vec2{0.5f, 0.5f};
        std::int32_t u = Fixed(start.x);
        std::int32_t v = Fixed(start.y);
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = left; x < right; ++x, u += stepU, v += stepV) {
            std::uint32_t source = sampler.At(u, v);
            if (source == 0) continue;
            if (opacity < 256) source = Scale(source, opacity);
            row[x] = source >> 24 == 255 ? source : Over(source, row[x]);
        }
    }
    cairo_surface_mark_dirty_rectangle(target, left, top, std::max(0, right - left),
                                       std::max(0, bottom - top));
    return true;
}
