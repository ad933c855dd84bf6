#pragma once

#include <filesystem>

#include "engine/assets/Picture.h"
#include "engine/assets/Texture.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

// A place in a texture, counted from the bottom left.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

// What the two picture games both do with textures.
namespace Pixels {

constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr float PER_UNIT = 100;

// The pixel under a point of the space in which the texture is centred. It may lie outside the texture.
PixelPoint At(Vec2 local, const Texture& texture);

// Null when the file is missing or no picture; throws std::system_error when it cannot be read.
std::shared_ptr<Texture> Load(const std::filesystem::path& file);

// Decodes a PNG of the content folder without holding up the frame. Each call gives a fresh copy.
Task<std::shared_ptr<Texture>> LoadContent(const std::string& file);

// Makes the longer side `prefSize` pixels, sampling bilinearly.
std::shared_ptr<Texture> TextureResizer(const Texture& source, int prefSize);

// A small copy, shrunk by averaging so that thin lines stay whole.
Picture Thumbnail(const Texture& source);

}  // namespace Pixels
