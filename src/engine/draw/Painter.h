#pragma once

#include <optional>

#include "engine/draw/DrawItem.h"

// What a Drawable draws with, in its object's space.
class Painter {
public:
    Painter(std::vector<DrawItem>& items, const Affine& toScreen, float alpha, bool grey, const Clip& clip)
        : toScreen(toScreen), alpha(alpha), grey(grey), clip(clip), items(items) {}

    void Box(BoxDraw box);
    void Path(PathDraw path);
    // Stretches an image of `pixelSize`, of which the raster is the inked part, over the rectangle.
    // With `steady`, which the caller keeps from frame to frame, a turned or stretched image stays where it
    // was drawn until it has moved by half a pixel, so that a slow sway is redrawn only when it shows.
    void Image(std::shared_ptr<Raster> raster, Vec2 pixelSize, const Rect& rect, float opacity = 1,
               std::optional<Affine>* steady = nullptr);

    static Affine ImageToScreen(const Raster& raster, Vec2 pixelSize, const Rect& rect,
                                const Affine& toScreen);

    float PixelsPerUnit() const { return std::max(Length(toScreen.x), Length(toScreen.y)); }
    bool Shows(const Rect& rect) const { return (toScreen * rect).Touches(clip.rect); }

    Affine toScreen;
    float alpha;
    bool grey;
    Clip clip;
    bool wantsFullQuality = false;  // For a single picture of the screen, with no frames around it.

private:
    void Add(DrawItem item, const Rect& localBounds, std::uint64_t contentHash);

    std::vector<DrawItem>& items;
};

// Chooses the scale at which to rasterise something: exactly the scale shown once that holds still,
// and a few coarse steps while it changes, so that a zoom doesn't rasterise every frame.
class RasterScale {
public:
    float For(const Painter& painter, float shown);

private:
    float chosen = 0;
    float lastShown = 0;
    int stillFrames = 0;
};
