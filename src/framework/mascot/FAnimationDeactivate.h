#pragma once

#include "engine/scene/Object.h"

// Hides its object; for an animation's last frame.
class FAnimationDeactivate final : public Component {
public:
    void Deactivate() { object().SetActive(false); }
};
