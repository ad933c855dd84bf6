#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct _cairo;
struct _cairo_surface;

// Pixels ready to be composited: premultiplied ARGB with row 0 at the top.
class Raster {
public:
    using Canvas = std::unique_ptr<_cairo, void (*)(_cairo*)>;

    Raster(int width, int height);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    std::size_t Bytes() const { return pixels.size() * sizeof(std::uint32_t); }
    std::span<std::uint32_t> Row(int y) { return std::span(pixels).subspan(std::size_t(y) * width, width); }
    std::span<const std::uint32_t> Row(int y) const { return const_cast<Raster*>(this)->Row(y); }

    _cairo_surface* Surface() const { return surface; }
    Canvas Open() const;

    // Differs between any two rasters, and after every MarkChanged.
    std::uint64_t Revision() const { return revision; }
    void MarkChanged();

    // The same image without its transparent margins; `offset` tells where that part lay.
    static std::shared_ptr<Raster> Trimmed(std::shared_ptr<Raster> whole);
    void Tint(Color tint, bool grey);

    Vec2 offset{};
    bool isOpaque = false;

private:
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    _cairo_surface* surface;
    std::uint64_t revision = 0;
};
