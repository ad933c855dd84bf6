#pragma once

#include "engine/scene/Object.h"

// Lets the Sprite of its object break into rectangular fragments, each a body of its own.
class Explodable final : public Component {
public:
    int shardLimit = 1;

    // Makes at most `shardLimit` hidden fragments, in place of any earlier ones.
    std::vector<Object*> Fragment();
    // Swaps the sprite for its fragments.
    void Explode();

private:
    Ref<Object> fragments;
};
