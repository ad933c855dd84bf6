#pragma once

#include <map>

#include "engine/scene/Scene.h"

using SceneBuilder = std::function<void(Scene&)>;

// Owns the loaded scenes and takes their components through the life cycle.
class World {
public:
    enum class Activation { AtOnce, Held };

    Vec2 screenSize{1280, 720};  // In pixels.

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const { return builders.contains(name); }

    // Adds a scene beside the loaded ones; it is built at the start of the next frame. No component of
    // a held scene is created until Scene::AllowActivation.
    Scene& Load(const std::string& name, Activation activation = Activation::AtOnce);
    // Takes effect at the end of the frame.
    void Unload(Scene& scene);

    Scene* Find(std::string_view name) const;  // The newest loaded scene of that name.
    const std::vector<std::unique_ptr<Scene>>& All() const { return scenes; }

    // The scene that the app is about just now; the first one until another is chosen.
    Scene& Active() const { return active ? *active : *scenes.at(0); }
    void SetActive(Scene& scene) { active = scene; }

    // Tag searches see active objects only.
    std::vector<Object*> AllWithTag(std::string_view tag) const;
    template <class T = Object>
    T* FindWithTag(std::string_view tag) const {
        const std::vector<Object*> found = AllWithTag(tag);
        if constexpr (std::same_as<T, Object>) {
            return found.empty() ? nullptr : found.front();
        } else {
            return found.empty() ? nullptr : found.front()->Find<T>();
        }
    }

private:
    friend class Component;
    friend class Object;
    friend class Engine;

    using Callback = void (Component::*)();

    void AdvanceLoads();
    void WakeNewComponents();
    void RunFirstFrames();
    void RunFixedUpdates() { Run(&Component::FixedUpdate, Component::PLAIN_FIXED_UPDATE); }
    void RunUpdates() { Run(&Component::Update, Component::PLAIN_UPDATE); }
    void RunAnimators() { Run(&Component::Animate, Component::PLAIN_ANIMATE); }
    void RunLateUpdates() { Run(&Component::LateUpdate, Component::PLAIN_LATE_UPDATE); }
    void Run(Callback callback, std::uint8_t plain);
    // True when a frame would only move the clock on: no scene to build or show, no component to create,
    // start or destroy, and every running component with per-frame callbacks at rest.
    bool IsAtRest() const;
    // The earliest game time at which a resting component has something to do by itself.
    float NextWake() const;
    // What keeps the world from resting, for a developer who wonders.
    std::string Unrest() const;
    void NotifyPause(bool paused);
    void DestroyDoomed();
    void Quit();
    void Finish(Object& top);

    std::map<std::string, SceneBuilder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    std::vector<Ref<Component>> components;  // In order of creation.
    bool firstFramesDue = false;             // Some component has started running and not had its first.
    std::vector<Ref<Component>> newComponents;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<std::unique_ptr<Object>> discarded;  // Out of their tree, and alive until the frame ends.
};

World& Scenes();
