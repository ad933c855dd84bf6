/*
 * Cuts a clip to the object's rectangle on the screen, and rasterises a mask's picture into a
 * stencil laid over that rectangle as Painter lays images.
 */
#include "engine/draw/Mask.h"

Clip Mask::Narrow(Clip clip, const Affine& toScreen) {
    const Rect local = object().LocalRect();
    const Rect onScreen = toScreen * local;
    clip.rect = clip.rect.Intersection(onScreen);
    if (radius > 0) {
        clip.roundedRect = onScreen;
        clip.radius = radius * Length(toScreen.x);
    }
    if (picture && !clip.rect.IsEmpty()) {
        std::vector<DrawItem> nothing;
        // This painter only lends its scale and clip; Prepare adds no items.
        stencil.Prepare(Painter(nothing, toScreen, 1, false, clip), picture, local.Size(), Colors::WHITE);
        clip.stencil = stencil.raster;
        clip.stencilToScreen = Painter::ImageToScreen(*stencil.raster, stencil.pixelSize, local, toScreen);
    }
    return clip;
}
