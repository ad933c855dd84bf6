#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

// A tree of objects with a camera. The root's rectangle is what the camera sees.
class Scene final : public Tracked {
public:
    static constexpr float HELD_PROGRESS = 0.9f;

    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    // 0 until built, HELD_PROGRESS while built but not activated, then 1.
    float Progress() const { return IsLoaded() ? 1 : built ? HELD_PROGRESS : 0; }
    bool IsLoaded() const { return root.IsActive(); }
    void AllowActivation() { held = false; }

    const std::string name;
    Camera camera;
    Object root{*this, nullptr, name, {.active = false}};

private:
    friend class World;

    bool built = false;
    bool held = false;
};
