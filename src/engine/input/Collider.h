#pragma once

#include <span>

#include "engine/scene/Object.h"

// A shape for touches (TouchHandler), overlaps (TriggerHandler) and point queries.
class Collider final : public Component {
public:
    struct Box {
        Vec2 size;
    };
    struct Circle {
        float radius;
    };

    Vec2 offset{};
    std::string group;  // A name by which queries can choose.

    Collider() = default;  // The object's rectangle.
    explicit Collider(Box box);
    explicit Collider(Circle circle);
    explicit Collider(std::vector<Vec2> polygon) : outline(std::move(polygon)) {}

    std::vector<Vec2> WorldOutline() const;
    Rect WorldBounds() const;
    bool Contains(Vec2 world) const;
    bool Overlaps(const Collider& other) const;

    // The enabled colliders of active objects at a world point: of one group, or of any.
    static std::vector<Collider*> At(Vec2 world, std::string_view group = {});

    // Raises the trigger callbacks for what changed since the last frame.
    static void UpdateTriggers();
    // Whether any trigger touches another: then every frame reports that it stays.
    static bool AnyContact();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Vec2> outline;
};
