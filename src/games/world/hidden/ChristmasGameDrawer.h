#pragma once

#include "engine/scene/Object.h"

namespace Kuvo::Game::Hidden {

// A drawer front that an animation event puts where it stands fully open.
class ChristmasGameDrawer final : public Component {
public:
    Vec2 activePos{};  // In the world.

    void Activate() { object().SetWorldPosition(activePos); }
};

}  // namespace Kuvo::Game::Hidden
