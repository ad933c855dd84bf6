#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class Scene;

// Points of a rectangle, for `anchor` and `pivot`.
namespace Anchor {

constexpr Vec2 LEFT{-1, 0}, RIGHT{1, 0}, TOP{0, 1}, BOTTOM{0, -1};
constexpr Vec2 TOP_LEFT{-1, 1}, TOP_RIGHT{1, 1}, BOTTOM_LEFT{-1, -1}, BOTTOM_RIGHT{1, -1};

}  // namespace Anchor

// Where an object lies and how it sorts; see the fields of the same names in Object.
struct Placement {
    Vec2 at{};
    Vec2 size{};
    Vec2 anchor{};
    Vec2 pivot{};
    Vec2 stretch{};
    float rotation = 0;
    float scale = 1;
    std::optional<Layer> layer = {};
    int order = 0;
    bool active = true;
};

// The placement of a child that covers its parent; under a scene's root, the whole screen.
constexpr Placement FILL{.stretch = {1, 1}};

// A node of a scene's tree: a named rectangle with components. The scene owns it; keep a Ref.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;

    Vec2 position{};  // Of the pivot, from the anchor, in the parent's units.
    Vec2 size{};      // The rectangle that sprites, shapes, texts and hit areas fill.
    Vec2 anchor{};    // A point of the parent's rectangle, from -1 to 1 on each axis.
    Vec2 pivot{};     // The point of its own rectangle about which it turns and scales.
    Vec2 stretch{};   // This share of the parent's size is added to `size`.
    float rotation = 0;
    Vec2 scale{1, 1};
    float emphasis = 1;  // A further scale that changes only the look: for presses and pulses.

    // All of these carry over to the children.
    std::optional<Layer> layer;
    int order = 0;  // Added to the parent's.
    float z = 0;    // Added to the parent's; lower is nearer.
    float alpha = 1;
    // Whether it and every parent have some alpha: what is wholly transparent moves no pixel.
    bool IsSeen() const;
    bool grey = false;
    bool takesPointer = true;

    Object(Scene& scene, Object* parent, std::string name, const Placement& placement);
    ~Object();

    Object& AddChild(std::string childName, const Placement& placement = {});

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Find answers null and Get throws when there is no such component.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T).name());
    }
    // These three start with the object itself and include hidden objects.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }
    template <class T>
    T* FindBelow() const {
        const std::vector<T*> all = AllBelow<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> AllBelow() const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Scene& GetScene() const { return *scene; }
    Object* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    std::vector<Object*> Children() const;
    Object* FindChild(std::string_view childName) const;  // At any depth.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    void SetActive(bool isActive);
    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }

    // Creates the components added since activation now, instead of when the current callback returns.
    void Wake();

    // Takes effect at the end of the frame.
    void Destroy();
    // Takes the children out of the tree at once, so that a list can be refilled, and destroys them.
    void DestroyChildren();

    void SetScale(float uniform) { scale = {uniform, uniform}; }
    Vec2 RectSize() const;  // `size` with the stretch added.
    Rect LocalRect() const;
    Rect WorldBounds() const { return ToWorld() * LocalRect(); }
    Affine ToParent() const;
    Affine ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 world);

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow() const;
    void CollectComponents(std::vector<Component*>& found) const;
    void InheritFromParent();
    Vec2 AnchorPoint() const;
    std::unique_ptr<Object> Detach();
    [[noreturn]] void ThrowMissing(const char* type) const;

    Scene* scene;
    Object* parent;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active;
    bool activeInTree;
};
