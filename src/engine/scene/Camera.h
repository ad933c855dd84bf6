#pragma once

#include "engine/core/Math.h"

// A scene's view. Its half-height is 100 units at 16:9 or wider and grows on narrower screens, to 132
// at 4:3, so that SAFE_AREA is always in sight.
struct Camera {
    static constexpr Vec2 SAFE_AREA{352, 200};

    Vec2 position{};
    float zoom = 1;

    float HalfHeight() const;
    Vec2 ViewSize() const;

    // From world units to window pixels, which count from the top left.
    Affine ToScreen() const;
    Vec2 ToWorld(Vec2 pixel) const { return ToScreen().Inverse() * pixel; }
};
