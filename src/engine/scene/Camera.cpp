/*
 * Derives the visible height from the window's shape, and from that height both the view size and
 * the transform to pixels.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/World.h"

namespace {

constexpr float WIDE_ASPECT = 16 / 9.0f;
constexpr float NARROW_ASPECT = 4 / 3.0f;
constexpr float NARROW_HALF_HEIGHT = 132;

}  // namespace

float Camera::HalfHeight() const {
    const Vec2 screen = Scenes().screenSize;
    const float aspect = screen.x / screen.y;
    // 0 at 16:9 or wider, 1 at 4:3 or narrower. An aspect of 1.5 gives 0.625 and so a half-height
    // of 120.
    const float narrowness = Clamp01((aspect - WIDE_ASPECT) / (NARROW_ASPECT - WIDE_ASPECT));
    const auto fitted = static_cast<float>(Round(Lerp(SAFE_AREA.y / 2, NARROW_HALF_HEIGHT, narrowness)));
    // Below 4:3 the safe width decides: a square window gets 176, not 132.
    return std::max(fitted, SAFE_AREA.x / 2 / aspect) / zoom;
}

Vec2 Camera::ViewSize() const {
    const Vec2 screen = Scenes().screenSize;
    return screen * (2 * HalfHeight() / screen.y);
}

Affine Camera::ToScreen() const {
    const Vec2 screen = Scenes().screenSize;
    const float pixelsPerUnit = screen.y / (2 * HalfHeight());
    // World y points up and pixel y down.
    const Vec2 scale{pixelsPerUnit, -pixelsPerUnit};
    return Affine::From(screen * 0.5f - position * scale, 0, scale);
}
