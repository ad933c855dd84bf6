/*
 * Fits a picture into its object's rectangle and paints a raster prepared for that size. Draw and
 * Prefetch both measure with PictureRect, so the background work is for the size that will be
 * drawn.
 */
#include "engine/draw/Sprite.h"

#include "engine/scene/World.h"

Rect Sprite::PictureRect(const Picture& shown) const {
    const Rect box = object().LocalRect();
    const Vec2 pixels = shown.PixelSize();
    if (box.Size() == Vec2{} || pixels == Vec2{}) return Rect::Around(box.Center(), pixels / PIXELS_PER_UNIT);
    if (fit == Fit::Stretch) return box;
    const Vec2 ratio = box.Size() / pixels;
    // A 200 by 100 picture in a 100 by 100 box has ratios 0.5 and 1: Contain gives 100 by 50,
    // Cover 200 by 100.
    const float scale = fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(box.Center(), pixels * scale);
}

void Sprite::Draw(Painter& painter) {
    const Rect rect = PictureRect();
    if (rect.IsEmpty() || color.a <= 0 || !painter.Shows(rect)) return shown.Release();
    shown.Prepare(painter, picture, rect.Size(), color);
    // Maps x to 2 * centre - x, so the picture turns over in place.
    if (flipX) painter.toScreen = painter.toScreen * Affine::From({2 * rect.Center().x, 0}, 0, {-1, 1});
    painter.Image(shown.raster, shown.pixelSize, rect, color.a, &shown.steady);
}

void Sprite::Prefetch(const Picture& next) const {
    const Affine toScreen = object().GetScene().camera.ToScreen() * object().ToWorld();
    const Rect rect = PictureRect(next);
    if (rect.IsEmpty() || toScreen.IsFlat() || !(toScreen * rect).Touches({{0, 0}, Scenes().screenSize}))
        return;
    PictureRaster::Prefetch(next, rect.Size(), std::max(Length(toScreen.x), Length(toScreen.y)), color);
}
