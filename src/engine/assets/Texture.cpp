/*
 * Converts pixels between four forms: encoded bytes, SDL surfaces, the straight pixels of a
 * Texture and the premultiplied words of a Raster. Textures count rows from the bottom, surfaces
 * and rasters from the top, so each conversion flips the rows. Painting changes only the texture's
 * pixels; Apply notes the area and ToRaster later converts just that part.
 */
#include "engine/assets/Texture.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/draw/Raster.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// In a surface 100 rows high, row 0 from the bottom is row 99 in memory. The pitch is in bytes and
// may exceed the width of the pixels, hence the arithmetic on bytes.
Pixel* RowOf(SDL_Surface& surface, int rowFromBottom) {
    auto* bytes = static_cast<std::byte*>(surface.pixels);
    return reinterpret_cast<Pixel*>(bytes +
                                    static_cast<std::size_t>(surface.h - 1 - rowFromBottom) * surface.pitch);
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not bytes; a smaller number would mean a failed
    // write.
    return count;
}

std::string Encode(const Texture& texture, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    const int width = texture.Width();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, texture.Height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < texture.Height(); ++y) {
        std::ranges::copy(texture.Pixels().subspan(static_cast<std::size_t>(y) * width, width),
                          RowOf(*surface, y));
    }
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    // Bytes are only ever appended, so a seek moves nothing and reports position 0.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.hidden.unknown.data1 = &bytes;
    if (save(surface.get(), &stream) != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

std::uint32_t Premultiplied(Pixel p) {
    // Opaque pixels need no scaling; the formula below would return the same channels.
    if (p.a == 255) return 0xFF000000 | p.r << 16 | p.g << 8 | p.b;
    // Adding 127 rounds to the nearest: a channel of 3 at alpha 128 is about 1.5 and becomes 2. No
    // result exceeds the alpha.
    const auto scaled = [&p](std::uint32_t channel) { return (channel * p.a + 127) / 255; };
    return std::uint32_t{p.a} << 24 | scaled(p.r) << 16 | scaled(p.g) << 8 | scaled(p.b);
}

Pixel Straight(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A fully transparent pixel has lost its colour, and dividing by its alpha is impossible.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Fits a byte only while the channel is no larger than the alpha, as premultiplied ones
        // are. The 2 from above at alpha 128 comes back as 3, but at low alpha colour is lost: 100
        // at alpha 1 was stored as 0.
        return static_cast<std::uint8_t>((argb >> shift & 255) * 255 / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Round(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture::Texture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {
    // Marks everything stale, so that the first ToRaster converts the whole texture.
    Apply();
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    // Tested first because SDL_image would also accept other formats.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return nullptr;
    // The final 1 has SDL_image close the stream, even when decoding fails.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) {
        SDL_TLSCleanup();  // Frees the error text, which SDL keeps for each thread.
        return nullptr;
    }
    // This format has the byte order of Pixel, which RowOf relies on when it casts the rows.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) std::copy_n(RowOf(*rgba, y), rgba->w, &texture->At(0, y));
    return texture;
}

std::shared_ptr<Texture> Texture::FromRaster(const Raster& raster) {
    auto texture = std::make_shared<Texture>(raster.Width(), raster.Height());
    for (int y = 0; y < raster.Height(); ++y) {
        std::ranges::transform(raster.Row(y), &texture->At(0, raster.Height() - 1 - y), Straight);
    }
    return texture;
}

std::string Texture::EncodePng() const {
    // The 0 leaves the stream open: it lives on Encode's stack and has no close function.
    return Encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Texture::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

std::shared_ptr<Texture> Texture::Copy() const {
    auto copy = std::make_shared<Texture>(width, height);
    // Only the pixels are shared out; the copy makes its own raster when first drawn.
    copy->pixels = pixels;
    return copy;
}

void Texture::Apply(const Rect& changed) {
    // Several changes merge into one enclosing rectangle until the next ToRaster. The first
    // replaces the empty one, so that the origin isn't drawn into the union.
    stale = stale.IsEmpty() ? changed : stale.Union(changed);
}

const std::shared_ptr<Raster>& Texture::ToRaster() {
    if (!raster) raster = std::make_shared<Raster>(width, height);
    if (stale.IsEmpty()) return raster;
    // Growing makes up for the casts below, which cut off fractions: 2.5 to 5.5 would cover
    // columns 2 to 4 and miss half of column 5. The intersection then keeps the indices inside the
    // pixels.
    const Rect area = std::exchange(stale, {}).Grown(1).Intersection({{0, 0}, Vec2(width, height)});
    if (area.IsEmpty()) return raster;
    const int left = static_cast<int>(area.min.x);
    const int count = static_cast<int>(area.max.x) - left;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
        std::transform(&At(left, y), &At(left, y) + count, &raster->Row(height - 1 - y)[left], Premultiplied);
    }
    // Reached only when pixels were rewritten, so an unchanged raster isn't marked.
    raster->MarkChanged();
    return raster;
}
