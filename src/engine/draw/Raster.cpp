/*
 * Holds pixels that cairo and plain code both write, through a surface laid over the same memory.
 * After direct writes MarkChanged must run: it tells cairo, and gives a new revision, by which
 * Painter notices changed content.
 */
#include "engine/draw/Raster.h"

#include <cairo.h>

#include <atomic>

// The surface borrows the vector's memory, so the vector must never be resized.
Raster::Raster(int columns, int rows)
    : width(std::max(1, columns)),
      height(std::max(1, rows)),
      pixels(static_cast<std::size_t>(width) * height),
      surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, width, height, width * 4)) {
    MarkChanged();
}

Raster::~Raster() {
    cairo_surface_destroy(surface);
}

// The canvas keeps the surface alive but not the pixels, so it must be gone before the raster is.
Raster::Canvas Raster::Open() const {
    return {cairo_create(surface), cairo_destroy};
}

void Raster::MarkChanged() {
    // Shared by all rasters and atomic, because worker threads make rasters too.
    static std::atomic<std::uint64_t> lastRevision = 0;
    revision = ++lastRevision;
    cairo_surface_flush(surface);
    cairo_surface_mark_dirty(surface);
}

std::shared_ptr<Raster> Raster::Trimmed(std::shared_ptr<Raster> whole) {
    whole->isOpaque = std::ranges::all_of(whole->pixels, [](std::uint32_t p) { return p >> 24 == 255; });
    if (whole->isOpaque) return whole;

    // If nothing is inked, these starting values give a negative size, which the constructor
    // raises to one clear pixel.
    int left = whole->width, right = 0, top = whole->height, bottom = 0;
    const auto inked = [](std::uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < whole->height; ++y) {
        const auto row = whole->Row(y);
        const auto first = std::ranges::find_if(row, inked);
        if (first == row.end()) continue;
        left = std::min(left, static_cast<int>(first - row.begin()));
        // One past the last inked pixel: ink in columns 3 to 6 gives left 3 and right 7, so 4
        // columns.
        right = std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), inked)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    auto part = std::make_shared<Raster>(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        std::ranges::copy(whole->Row(y).subspan(left, right - left), part->Row(y - top).begin());
    }
    part->offset = whole->offset + Vec2(left, top);
    part->MarkChanged();
    return part;
}

// Premultiplied channels can be scaled directly, and alpha stays as it is.
void Raster::Tint(Color tint, bool grey) {
    if (!grey && tint.WithAlpha(1) == Colors::WHITE) return;
    for (std::uint32_t& pixel : pixels) {
        const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 255); };
        Color color{channel(16) * tint.r, channel(8) * tint.g, channel(0) * tint.b};
        if (grey) color = color.Grey();
        pixel = (pixel & 0xFF000000) | std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 |
                std::uint32_t(color.b);
    }
    MarkChanged();
}
