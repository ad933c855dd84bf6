#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Raster;

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color::Bytes(r, g, b, a); }
    // As one word: paint loops compare millions.
    bool operator==(const Pixel& other) const {
        return std::bit_cast<std::uint32_t>(*this) == std::bit_cast<std::uint32_t>(other);
    }
};

// Pixels that code reads and paints: straight RGBA8 with row 0 at the bottom. Show one through a
// Picture. One that nothing shows may be used on any thread.
class Texture {
public:
    Texture(int width, int height, Pixel fill = {});

    // Null when the bytes are no PNG or JPEG.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    static std::shared_ptr<Texture> FromRaster(const Raster& raster);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;
    std::shared_ptr<Texture> Copy() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    // Shows what was painted: everywhere, or within a rectangle of pixels.
    void Apply() { Apply({{0, 0}, Vec2(width, height)}); }
    void Apply(const Rect& changed);

    // The form in which it is drawn, brought up to date.
    const std::shared_ptr<Raster>& ToRaster();

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
    Rect stale;
    std::shared_ptr<Raster> raster;
};
