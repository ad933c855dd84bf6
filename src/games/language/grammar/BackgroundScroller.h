#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"

// Scrolls a row of equally wide tiles to the left while enabled, and moves each tile that has left the
// view on the left to the right end of the row, so that the landscape never ends. Only the second tile
// is put in its place; any further tile must stand in the row already. A tile is measured by its
// centre, so for tiles that turn about their centre a `resetOffset` of 0 or less wraps each one only
// once it is out of sight.
class BackgroundScroller final : public Component {
public:
    float scrollSpeed = 0;  // World units a second.
    std::vector<Ref<Object>> backgroundTransforms;
    float resetOffset = 5;  // From the view's left edge, where a tile's right edge wraps.

    void StartScrolling() { SetEnabled(true); }
    // Run it on the caller's own object: it outlives the pause of a disabled scroller.
    Routine StopScrolling(float delay) {
        Ref<BackgroundScroller> self = this;
        co_await Seconds{delay};
        if (self) self->SetEnabled(false);
    }

    float BackgroundWidth() const { return backgroundWidth; }

private:
    void OnFirstFrame() override {
        mainCamera = &object().GetScene().camera;
        Object& first = *backgroundTransforms.at(0);
        backgroundWidth = first.WorldBounds().Size().x;
        backgroundTransforms.at(1)->SetWorldPosition(first.WorldPosition() + Vec2{backgroundWidth, 0});
    }

    void Update() override {
        const float leftEdge = mainCamera->position.x - mainCamera->ViewSize().x / 2;
        const float rowWidth = backgroundWidth * static_cast<float>(backgroundTransforms.size());
        for (const Ref<Object>& tile : backgroundTransforms) {
            tile->position.x -= scrollSpeed * Time::Delta();
            if (tile->WorldPosition().x + backgroundWidth / 2 < leftEdge + resetOffset)
                tile->position.x += rowWidth;
        }
    }

    const Camera* mainCamera = nullptr;
    float backgroundWidth = 0;
};
