#pragma once

#include "engine/Game.h"
#include "engine/draw/Trail.h"

// The ink of one stroke. While enabled it follows the finger; what it has drawn stays until cleared.
class SwipeTrail final : public Component {
public:
    using Template = std::function<SwipeTrail&(Object& parent)>;

    void Enable(Vec2 pointer);
    void Disable() { isEnabled = false; }
    void Clear() { Ink().Clear(); }
    void SetTrailWidth(float width) { Ink().startWidth = Ink().endWidth = width; }
    void MoveToMousePosition(Vec2 pointer);

private:
    Trail& Ink() const { return object().Get<Trail>(); }

    bool isEnabled = false;
};
