#pragma once

#include "engine/input/Handlers.h"
#include "games/world/body/KuvopartsManager.h"

namespace Kuvo::Game::BodyParts {

// Makes its object's collider a place on Kuvo where a tap shows one part of his body.
class BodyPartTap final : public Component, public TouchHandler {
public:
    Ref<KuvopartsManager> game;
    int part = 0;

    void OnPress(const PointerEvent&) override {
        if (game) game->BodyPartTag(part);
    }
};

}  // namespace Kuvo::Game::BodyParts
