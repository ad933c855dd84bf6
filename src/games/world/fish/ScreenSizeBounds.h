#pragma once

#include "engine/input/Collider.h"

namespace Kuvo::Game::Fish {

// Keeps the tank's edge, its object's rectangle, as wide as 90 % of the screen and as tall as all of it,
// on whatever shape of screen. Its collider is what the fish leave when they reach the edge.
class ScreenSizeBounds final : public Component {
public:
    static constexpr float WIDTH_SHARE = 0.9f;

    Ref<Collider> boxCollider;

private:
    void OnCreated() override { Update(); }
    void Update() override;
};

}  // namespace Kuvo::Game::Fish
