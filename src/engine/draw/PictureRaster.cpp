#include "engine/draw/PictureRaster.h"

#include "engine/assets/Texture.h"
#include "engine/core/Runtime.h"
#include "engine/draw/RasterCache.h"

namespace {

constexpr float LONGEST_SIDE = 6000;

}  // namespace

void PictureRaster::Prepare(const Painter& painter, const Picture& picture, Vec2 size, Color tint) {
    if (picture.GetTexture()) {
        raster = picture.GetTexture()->ToRaster();
        pixelSize = picture.PixelSize();
        name.clear();
        return;
    }
    const float longest = std::max(size.x, size.y);
    const float pixels = std::min(scale.For(painter, longest * painter.PixelsPerUnit()), LONGEST_SIDE);
    const Vec2 wanted(std::max(1, Round(pixels * size.x / longest)), std::max(1, Round(pixels * size.y / longest)));
    tint.a = 1;
    if (raster && wanted == pixelSize && name == picture.Name() && shade == tint && grey == painter.grey) return;
    pixelSize = wanted;
    name = picture.Name();
    shade = tint;
    grey = painter.grey;
    raster = PerRun<RasterCache>().Get(picture, Round(wanted.x), Round(wanted.y), tint, grey);
}
