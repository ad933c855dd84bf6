/*
 * Decodes, scales and samples textures, and maps points to pixels. TextureResizer reaches an exact
 * size by blending four neighbours for each pixel, while Thumbnail averages whole blocks so that
 * no pixel inside them is skipped. Both mix colours through Blend and write to a new texture,
 * leaving the source as it was.
 */
#include "games/creative/common/Pixels.h"

#include "engine/assets/Assets.h"
#include "platform/Files.h"

namespace Pixels {
namespace {

constexpr int THUMBNAIL_WIDTH = 420;  // At least.

// A weighted mean of pixels.
class Blend {
public:
    // The weights given to one Blend must add up to 1, because nothing divides by their total.
    void Add(Pixel pixel, float weight) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a * weight;
    }

    Pixel Result() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }

private:
    // The cast cuts off the fraction, so adding a half rounds to the nearest: 127.6 becomes 128. A
    // mean of at most 255 still fits.
    static std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(value + 0.5f); }

    float r = 0, g = 0, b = 0, a = 0;
};

Pixel SampleBilinear(const Texture& source, float x, float y) {
    // Cutting off the fraction finds the lower neighbour only for coordinates from 0 up to the
    // texture's size. On the last column or row the upper neighbour is the same pixel.
    const int left = static_cast<int>(x), bottom = static_cast<int>(y);
    const int right = std::min(left + 1, source.Width() - 1), top = std::min(bottom + 1, source.Height() - 1);
    const float across = x - left, up = y - bottom;
    Blend blend;
    blend.Add(source.At(left, bottom), (1 - across) * (1 - up));
    blend.Add(source.At(right, bottom), across * (1 - up));
    blend.Add(source.At(left, top), (1 - across) * up);
    blend.Add(source.At(right, top), across * up);
    return blend.Result();
}

}  // namespace

PixelPoint At(Vec2 local, const Texture& texture) {
    // In a texture 1350 wide, x = 1 gives 100 + 675 = 775.
    return {Round(local.x * PER_UNIT + texture.Width() / 2.0f),
            Round(local.y * PER_UNIT + texture.Height() / 2.0f)};
}

std::shared_ptr<Texture> Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

Task<std::shared_ptr<Texture>> LoadContent(const std::string& file) {
    // The path is put together before the work starts, so `file` need not outlive the call.
    return InBackground([path = Assets::Folder() / file] {
        std::shared_ptr<Texture> texture = Load(path);
        if (!texture) throw std::runtime_error(path.string() + " is no picture");
        return texture;
    });
}

std::shared_ptr<Texture> TextureResizer(const Texture& source, int prefSize) {
    const int longerSide = std::max(source.Width(), source.Height());
    if (longerSide == prefSize) return source.Copy();

    // Multiplying first keeps the precision: 1350 by 900 at 600 gives a height of 900 * 600 / 1350
    // = 400. A very narrow picture keeps at least one pixel.
    const int width = std::max(1, source.Width() * prefSize / longerSide);
    const int height = std::max(1, source.Height() * prefSize / longerSide);
    const Vec2 step = Vec2(source.Width(), source.Height()) / Vec2(width, height);
    const auto scaled = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) scaled->At(x, y) = SampleBilinear(source, x * step.x, y * step.y);
    }
    return scaled;
}

Picture Thumbnail(const Texture& source) {
    // A width of 1350 gives factor 3 and a thumbnail 450 wide; below 840 the size stays. The
    // height caps the factor so that a low, wide picture keeps a row.
    const int factor = std::clamp(source.Width() / THUMBNAIL_WIDTH, 1, source.Height());
    const float weight = 1.0f / static_cast<float>(factor * factor);
    // The division drops a remainder, so up to factor - 1 columns and rows at the far edges are
    // left out.
    const auto small = std::make_shared<Texture>(source.Width() / factor, source.Height() / factor);
    for (int y = 0; y < small->Height(); ++y) {
        for (int x = 0; x < small->Width(); ++x) {
            Blend blend;
            for (int row = y * factor; row < (y + 1) * factor; ++row) {
                for (int column = x * factor; column < (x + 1) * factor; ++column) {
                    blend.Add(source.At(column, row), weight);
                }
            }
            small->At(x, y) = blend.Result();
        }
    }
    return Picture(small, "thumbnail");
}

}  // namespace Pixels
