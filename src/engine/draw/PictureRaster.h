#pragma once

#include "engine/assets/Picture.h"
#include "engine/draw/Painter.h"

// Keeps hold of the raster in which one picture is being shown.
class PictureRaster {
public:
    // Finds the raster for showing the picture at that size, in the painter's units.
    void Prepare(const Painter& painter, const Picture& picture, Vec2 size, Color tint);
    static void Prefetch(const Picture& picture, Vec2 size, float pixelsPerUnit, Color tint);
    void Release() { raster = nullptr; }

    std::shared_ptr<Raster> raster;
    Vec2 pixelSize{};
    std::optional<Affine> steady;  // Where the raster was last put on the screen, for Painter::Image.

private:
    RasterScale scale;
    std::string name;
    Color shade;
    bool grey = false;
};
