#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

class Raster;
class Texture;

// A value that names something a Sprite can show. The default one shows nothing and tests false.
class Picture {
public:
    Picture() = default;
    // "module/file" from the content, or "module/file#id" for one element of an SVG in its place.
    explicit Picture(std::string name);
    Picture(std::shared_ptr<Texture> texture, std::string name);
    // Pixels kept ready to composite, such as a film's, which change too often to be painted first.
    Picture(std::shared_ptr<Raster> raster, std::string name);

    static bool Exists(const std::string& name);

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const std::shared_ptr<Raster>& GetRaster() const { return raster; }
    Vec2 PixelSize() const;
    bool operator==(const Picture& other) const {
        return name == other.name && texture == other.texture && raster == other.raster;
    }

private:
    std::string name;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Raster> raster;
    Vec2 pixelSize{};
};
