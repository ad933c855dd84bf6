/*
 * Picks the raster in which a picture is shown. Pictures that bring their own texture or raster
 * use it directly; others come from the run's RasterCache at a whole pixel size. Prepare must run
 * before the raster is drawn, and may keep the old one until a new size is ready.
 */
#include "engine/draw/PictureRaster.h"

#include "engine/assets/Texture.h"
#include "engine/core/Runtime.h"
#include "engine/draw/RasterCache.h"

namespace {

constexpr float LONGEST_SIDE = 6000;

// Keeps the proportions: 200 by 50 at 9000 is capped to 6000 by 1500. Thin shapes keep at least
// one pixel.
Vec2 WholePixels(Vec2 shape, float longestSide) {
    const Vec2 pixels = shape * std::min(longestSide, LONGEST_SIDE) / std::max(shape.x, shape.y);
    return Vec2(std::max(1, Round(pixels.x)), std::max(1, Round(pixels.y)));
}

}  // namespace

void PictureRaster::Prefetch(const Picture& picture, Vec2 size, float pixelsPerUnit, Color tint) {
    if (picture.GetTexture() || picture.GetRaster()) return;
    const Vec2 pixels = WholePixels(size, std::max(size.x, size.y) * pixelsPerUnit);
    PerRun<RasterCache>().Prefetch(picture, Round(pixels.x), Round(pixels.y), tint);
}

void PictureRaster::Prepare(const Painter& painter, const Picture& picture, Vec2 size, Color tint) {
    if (picture.GetTexture() || picture.GetRaster()) {
        raster = picture.GetRaster() ? picture.GetRaster() : picture.GetTexture()->ToRaster();
        pixelSize = picture.PixelSize();
        // Without this, going back to the named picture could pass for a resize and leave the
        // wrong raster up.
        name.clear();
        return;
    }
    const Vec2 wanted =
        WholePixels(size, scale.For(painter, std::max(size.x, size.y) * painter.PixelsPerUnit()));
    // Opacity is applied when drawing, so a fade needs no new raster.
    tint.a = 1;
    const bool isResized = raster && name == picture.Name() && shade == tint && grey == painter.grey;
    if (isResized && wanted == pixelSize) return;
    // What is shown already stays, stretched, while the worker rasterises its new size: holding still
    // after a zoom would otherwise cost a frame. On a virtual clock the next frame may come at once.
    const bool mayWait = isResized && !painter.wantsFullQuality && !Runtime::Current().clock.isVirtual;
    RasterCache& cache = PerRun<RasterCache>();
    std::shared_ptr<Raster> next =
        mayWait ? cache.GetReady(picture, Round(wanted.x), Round(wanted.y), tint, painter.grey)
                : cache.Get(picture, Round(wanted.x), Round(wanted.y), tint, painter.grey);
    // `pixelSize` stays as it was, so the next call asks again.
    if (!next) return;
    raster = std::move(next);
    pixelSize = wanted;
    name = picture.Name();
    shade = tint;
    grey = painter.grey;
}
