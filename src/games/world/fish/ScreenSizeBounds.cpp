/*
 * Refits the object's rectangle to the camera's view at every update.
 */
#include "games/world/fish/ScreenSizeBounds.h"

#include "engine/scene/Scene.h"

namespace Kuvo::Game::Fish {

void ScreenSizeBounds::Update() {
    const Vec2 corner = object().GetScene().camera.ViewSize() * 0.5f;
    // A view of 400 by 200 gives 360 by 200.
    object().size = {WIDTH_SHARE * 2 * corner.x, 2 * corner.y};
    if (boxCollider) boxCollider->offset = {};
}

}  // namespace Kuvo::Game::Fish
