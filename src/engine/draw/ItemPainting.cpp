/*
 * Composites one DrawItem onto a cairo canvas, and tells whether an item covers an area so fully
 * that what lies behind needn't be drawn. Both questions share one cautious corner test, so that
 * plain rectangles are enough where rounding can't show. Painting clips to the area, then to the
 * rounded rectangle, and last sends the item through the stencil.
 */
#include "engine/draw/ItemPainting.h"

#include <cairo.h>

#include "engine/draw/Resampling.h"

namespace {

// Replaces the canvas matrix instead of adding to it, so maps must lead straight to window pixels.
void SetMatrix(cairo_t* canvas, const Affine& map) {
    const cairo_matrix_t matrix{map.x.x, map.x.y, map.y.x, map.y.y, map.origin.x, map.origin.y};
    cairo_set_matrix(canvas, &matrix);
}

void SetColor(cairo_t* canvas, Color color, float alpha) {
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a * alpha);
}

// The radius is held to half the shorter side: a 10 by 4 box with radius 5 gets corners of 2.
// Cairo joins the four arcs with straight edges.
void TraceBox(cairo_t* canvas, const Rect& rect, float radius) {
    const double r = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    if (r <= 0) return cairo_rectangle(canvas, rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    cairo_arc(canvas, rect.max.x - r, rect.max.y - r, r, 0, PI / 2);
    cairo_arc(canvas, rect.min.x + r, rect.max.y - r, r, PI / 2, PI);
    cairo_arc(canvas, rect.min.x + r, rect.min.y + r, r, PI, PI * 1.5);
    cairo_arc(canvas, rect.max.x - r, rect.min.y + r, r, PI * 1.5, PI * 2);
    cairo_close_path(canvas);
}

// The box without its corners is a cross of two bands, and the area must fit in one of them. False
// may be overcautious: in a box of 100 by 100 with radius 10, the area from 5 to 95 both ways fits
// neither band, yet no corner cuts it.
bool IsClearOfCorners(const Rect& box, float radius, const Rect& area) {
    const float r = std::min({radius, box.Size().x / 2, box.Size().y / 2});
    return Rect{box.min + Vec2{r, 0}, box.max - Vec2{r, 0}}.Contains(area) ||
           Rect{box.min + Vec2{0, r}, box.max - Vec2{0, r}}.Contains(area);
}

// Growing the box and radius alike leaves the corners where they were but moves the edges out by a
// pixel, since an area of whole pixels may reach a fraction past the clip's edge.
bool IsRoundedOff(const Clip& clip, const Rect& area) {
    return clip.radius > 0 && !IsClearOfCorners(clip.roundedRect.Grown(1), clip.radius + 1, area);
}

void Paint(cairo_t* canvas, const ImageDraw& image, float alpha) {
    cairo_set_source_surface(canvas, image.raster->Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas, alpha);
}

void Paint(cairo_t* canvas, const BoxDraw& box, float alpha) {
    SetColor(canvas, box.color, alpha);
    TraceBox(canvas, box.rect, box.radius);
    cairo_set_line_width(canvas, box.strokeWidth);
    (box.strokeWidth > 0 ? cairo_stroke : cairo_fill)(canvas);
}

void Paint(cairo_t* canvas, const PathDraw& path, float alpha) {
    SetColor(canvas, path.color, alpha);
    // The loop visits the first point again, so a lone point still makes a segment, which round
    // caps turn into a dot. Needs at least one point; Painter::Path drops empty paths.
    cairo_move_to(canvas, path.points.front().x, path.points.front().y);
    for (const Vec2 point : path.points) cairo_line_to(canvas, point.x, point.y);
    if (path.closed) cairo_close_path(canvas);
    // Dashes of no length with round caps come out as dots as wide as the line. A count of 0 turns
    // dashing off.
    const double dots[] = {0, path.dash};
    cairo_set_dash(canvas, dots, path.dash > 0 ? 2 : 0, 0);
    cairo_set_line_width(canvas, path.width);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    (path.width > 0 ? cairo_stroke : cairo_fill)(canvas);
}

}  // namespace

// Doesn't look at `clip.rect`: Painter::Add has already cut the item's bounds to it, so an area
// that reaches past those bounds would paint outside the mask.
void PaintItem(cairo_t* canvas, const DrawItem& item, const Rect& area) {
    const Clip& clip = item.clip;
    const auto* image = std::get_if<ImageDraw>(&item.what);
    // PaintTurned gets the surface itself and so bypasses the canvas's clips; it serves only where
    // neither stencil nor round corners matter. When it returns false, cairo does the work.
    if (image && !item.toScreen.IsUpright() && !clip.stencil && !IsRoundedOff(clip, area) &&
        PaintTurned(cairo_get_target(canvas), *image->raster, item.toScreen, item.alpha, area))
        return;
    cairo_save(canvas);
    TraceBox(canvas, area, 0);
    cairo_clip(canvas);
    if (IsRoundedOff(clip, area)) {
        TraceBox(canvas, clip.roundedRect, clip.radius);
        cairo_clip(canvas);
    }
    if (clip.stencil) cairo_push_group(canvas);
    SetMatrix(canvas, item.toScreen);
    std::visit([&](const auto& what) { Paint(canvas, what, item.alpha); }, item.what);
    if (clip.stencil) {
        // Popping the group also brings back the matrix from before the item's. The source keeps
        // the place it had when it was set, so the next matrix moves only the stencil.
        cairo_pop_group_to_source(canvas);
        SetMatrix(canvas, clip.stencilToScreen);
        cairo_mask_surface(canvas, clip.stencil->Surface(), 0, 0);
    }
    cairo_restore(canvas);
}

// False means only that hiding isn't certain; paths, for instance, never count.
bool Hides(const DrawItem& item, const Rect& area) {
    if (item.alpha < 1 || !item.bounds.Contains(area) || !item.toScreen.IsUpright()) return false;
    if (item.clip.stencil || IsRoundedOff(item.clip, area)) return false;
    if (const auto* image = std::get_if<ImageDraw>(&item.what)) {
        const Rect pixels{{0, 0}, Vec2(image->raster->Width(), image->raster->Height())};
        return image->raster->isOpaque && (item.toScreen * pixels).Contains(area);
    }
    const auto* box = std::get_if<BoxDraw>(&item.what);
    // The hair of growth keeps float rounding, such as an edge at 99.999 instead of 100, from
    // failing the test.
    return box && box->color.a >= 1 && box->strokeWidth == 0 &&
           IsClearOfCorners((item.toScreen * box->rect).Grown(0.01f), box->radius * Length(item.toScreen.x),
                            area);
}
