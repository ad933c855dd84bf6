#include "engine/scene/Camera.h"

#include "engine/scene/World.h"

float Camera::HalfHeight() const {
    const Vec2 screen = Scenes().screenSize;
    return std::max(SAFE_AREA.y, SAFE_AREA.x * screen.y / screen.x) / 2 / zoom;
}

Vec2 Camera::ViewSize() const {
    const Vec2 screen = Scenes().screenSize;
    return screen * (2 * HalfHeight() / screen.y);
}

Affine Camera::ToScreen() const {
    const Vec2 screen = Scenes().screenSize;
    const float pixelsPerUnit = screen.y / (2 * HalfHeight());
    const Vec2 scale{pixelsPerUnit, -pixelsPerUnit};
    return Affine::From(screen * 0.5f - position * scale, 0, scale);
}
