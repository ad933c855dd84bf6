#pragma once

#include "engine/input/Handlers.h"

namespace Kuvo::Game::Hidden {

// Passes a press on its object's collider to the game.
class SidebarTap final : public Component, public TouchHandler {
public:
    std::function<void()> onTap;

    void OnPress(const PointerEvent&) override {
        if (onTap) onTap();
    }
};

}  // namespace Kuvo::Game::Hidden
