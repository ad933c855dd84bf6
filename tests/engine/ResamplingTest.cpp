// Turned pictures drawn by the engine's own sampler look as cairo would draw them.
#include <cairo.h>
#include <gtest/gtest.h>

#include "engine/draw/Resampling.h"

namespace {

// A round spot, fading at its rim, on a clear square: every kind of edge a sampler can get wrong.
std::shared_ptr<Raster> Spot() {
    auto spot = std::make_shared<Raster>(61, 47);
    const Raster::Canvas canvas = spot->Open();
    cairo_pattern_t* rim = cairo_pattern_create_radial(30, 23, 4, 30, 23, 23);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 0.8, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(rim, 0.7, 0.2, 0.4, 0.9, 0.8);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.1, 0.9, 0.3, 0);
    cairo_set_source(canvas.get(), rim);
    cairo_paint(canvas.get());
    cairo_pattern_destroy(rim);
    cairo_set_source_rgb(canvas.get(), 0.1, 0.1, 0.3);
    // An opaque bar three pixels tall runs the full width, so the picture also has hard edges,
    // some of them at its very border.
    cairo_rectangle(canvas.get(), 0, 20, 61, 3);
    cairo_fill(canvas.get());
    spot->MarkChanged();
    return spot;
}

// Paints opaque stripes 8 pixels wide whose red alternates and whose blue changes every third
// stripe, so the pattern repeats after 48 pixels. A blend with the wrong background pixel or the
// wrong alpha therefore shows up in the comparison.
void Stripes(const Raster& screen) {
    const Raster::Canvas canvas = screen.Open();
    for (int x = 0; x < screen.Width(); x += 8) {
        cairo_set_source_rgb(canvas.get(), x % 16 ? 0.9 : 0.3, 0.6, x % 24 ? 0.2 : 0.8);
        cairo_rectangle(canvas.get(), x, 0, 8, screen.Height());
        cairo_fill(canvas.get());
    }
    // Pixels are read straight from memory later, and cairo asks for a flush before that.
    cairo_surface_flush(screen.Surface());
}

void PaintWithCairo(const Raster& screen, const Raster& image, const Affine& map, float alpha,
                    const Rect& area) {
    const Raster::Canvas canvas = screen.Open();
    // The clip is set before the matrix, so the area is in screen pixels. Set afterwards, it would
    // be turned and scaled with the picture.
    cairo_rectangle(canvas.get(), area.min.x, area.min.y, area.Size().x, area.Size().y);
    cairo_clip(canvas.get());
    // cairo's matrix takes the image of the x axis first, then that of the y axis, then the
    // offset.
    const cairo_matrix_t matrix{map.x.x, map.x.y, map.y.x, map.y.y, map.origin.x, map.origin.y};
    cairo_set_matrix(canvas.get(), &matrix);
    cairo_set_source_surface(canvas.get(), image.Surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source is installed.
    cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas.get(), alpha);
    cairo_surface_flush(screen.Surface());
}

// Returns an int from 0 to 255, so that two channels can be subtracted without wrapping round.
int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 255);
}

TEST(Resampling, TurnedPicturesMatchCairosBilinearFilter) {
    const auto spot = Spot();
    // Besides plain turns, the cases cover uneven scaling, enlarging with half alpha, mirroring
    // through a negative scale, and an area smaller than the picture.
    const struct {
        float degrees;
        Vec2 scale;
        float alpha;
        Rect area;
    } CASES[] = {
        {3, {1, 1}, 1, {{0, 0}, {160, 120}}},        {-30, {1, 1}, 1, {{0, 0}, {160, 120}}},
        {90, {0.7f, 1.3f}, 1, {{0, 0}, {160, 120}}}, {200, {2.2f, 2.2f}, 0.5f, {{0, 0}, {160, 120}}},
        {12, {1, -1}, 0.8f, {{0, 0}, {160, 120}}},   {45, {1.5f, 1.5f}, 1, {{70, 40}, {101, 77}}},
    };
    for (const auto& [degrees, scale, alpha, area] : CASES) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees, scale " << scale.x << "x" << scale.y);
        // The right-hand map applies first and brings the spot's centre, (30, 23), to the origin,
        // so the picture turns about its own middle. The fractional target makes samples fall
        // between pixels.
        const Affine map = Affine::From({80.3f, 61.7f}, degrees, scale) * Affine::From({-30, -23}, 0, {1, 1});
        const Raster ours(160, 120);
        const Raster theirs(160, 120);
        Stripes(ours);
        Stripes(theirs);
        ASSERT_TRUE(PaintTurned(ours.Surface(), *spot, map, alpha, area));
        PaintWithCairo(theirs, *spot, map, alpha, area);

        int worst = 0;
        int changed = 0;
        // A third copy of the bare stripes tells which pixels were painted at all.
        const Raster untouched(160, 120);
        Stripes(untouched);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                const std::uint32_t a = ours.Row(y)[x];
                const std::uint32_t b = theirs.Row(y)[x];
                for (const int shift : {0, 8, 16, 24})
                    worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
                changed += a != untouched.Row(y)[x];
            }
        }
        // Rounding apart; a sample taken a quarter of a pixel off would differ by dozens at the stripe.
        EXPECT_LE(worst, 4);
        // Without this, two painters that both drew nothing would agree perfectly.
        EXPECT_GT(changed, 200);
    }
}

TEST(Resampling, LeavesSurfacesThatAreNot32BitImagesToCairo) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, 20, 20);
    const Raster image(4, 4);
    // An A8 surface holds one byte per pixel; the sampler answers false for it instead of
    // painting.
    EXPECT_FALSE(PaintTurned(mask, image, Affine::From({10, 10}, 30, {1, 1}), 1, {{0, 0}, {20, 20}}));
    cairo_surface_destroy(mask);
}

}  // namespace
