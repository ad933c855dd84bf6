/*
 * Runs the loaded scenes: builds and activates them, starts their components, calls the callbacks
 * in order of creation and destroys what is doomed. Changes that would upset a loop in progress
 * are queued: new components wait until the current callback returns, removals until
 * DestroyDoomed. `components` does not own its entries; they turn null as components die and are
 * swept out at the end of DestroyDoomed.
 */
#include "engine/scene/World.h"

#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"

namespace {

// Stops at a hidden object, so nothing in a scene that is still held or unbuilt is found.
void CollectTagged(Object& object, std::string_view tag, std::vector<Object*>& found) {
    if (!object.IsActiveInTree()) return;
    if (object.tag == tag) found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectTagged(object.Child(i), tag, found);
}

}  // namespace

void World::Register(std::string name, SceneBuilder builder) {
    if (IsRegistered(name)) throw std::logic_error("two scenes are named " + name);
    builders[std::move(name)] = std::move(builder);
}

// The scene comes back empty; its builder runs in the next AdvanceLoads. One name may be loaded
// several times over.
Scene& World::Load(const std::string& name, Activation activation) {
    if (!IsRegistered(name)) throw std::invalid_argument("there is no scene named " + name);
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(name));
    scene.held = activation == Activation::Held;
    return scene;
}

void World::Unload(Scene& scene) {
    scene.root.Destroy();
}

Scene* World::Find(std::string_view name) const {
    const auto newest = std::find_if(scenes.rbegin(), scenes.rend(), [name](const auto& scene) {
        return scene->name == name && scene->IsLoaded();
    });
    return newest == scenes.rend() ? nullptr : newest->get();
}

std::vector<Object*> World::AllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& scene : scenes) CollectTagged(scene->root, tag, found);
    return found;
}

void World::AdvanceLoads() {
    // The count is fixed beforehand, so a scene that a builder loads waits for the next call. An
    // index is used because such a load can move the vector's storage.
    for (std::size_t i = 0, count = scenes.size(); i < count; ++i) {
        Scene& scene = *scenes[i];
        // Marked as built before the builder runs, so a builder that fails is not tried again.
        if (!std::exchange(scene.built, true)) Guarded(scene.name, [&] { builders.at(scene.name)(scene); });
        if (!scene.held) scene.root.SetActive(true);
    }
    WakeNewComponents();
}

void World::WakeNewComponents() {
    // Starting a component may add others; they land in the fresh list and are taken in the next
    // round.
    while (!newComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(newComponents, {})) {
            if (component) component->SyncWithObject();
        }
    }
}

void World::RunFirstFrames() {
    WakeNewComponents();
    // Cleared before the loop, because a callback may enable a component that the loop has already
    // passed. That raises the flag again, and the component gets its turn in the next call.
    if (!std::exchange(firstFramesDue, false)) return;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (!component || !component->running || std::exchange(component->hadFirstFrame, true)) continue;
        Guarded(component->owner->name, [component] { component->OnFirstFrame(); });
        WakeNewComponents();
    }
}

void World::Run(Callback callback, std::uint8_t plain) {
    RunFirstFrames();
    // By index, as callbacks can make the list grow. A component added on the way is skipped until
    // it has had its first frame.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (!component || !component->running || !component->hadFirstFrame) continue;
        // The base version of a callback sets its own bit when called, so a kind that does not
        // override it is called once and then passed over here.
        if (component->plainCallbacks & plain) continue;
        try {
            (component->*callback)();
        } catch (...) {
            Log::Exception(component->owner->name, std::current_exception());
        }
        WakeNewComponents();
    }
}

bool World::IsAtRest() const {
    if (firstFramesDue || !newComponents.empty() || !doomedComponents.empty() || !doomedObjects.empty())
        return false;
    // A scene that is built but held counts as settled; otherwise it would keep the engine awake
    // for as long as it is held.
    const auto settled = [](const auto& scene) { return scene->built && (scene->held || scene->IsLoaded()); };
    if (!std::ranges::all_of(scenes, settled)) return false;
    return std::ranges::none_of(components, [](const Ref<Component>& component) {
        return component && component->running && component->HasFrameCallbacks() && !component->IsAtRest();
    });
}

float World::NextWake() const {
    float next = std::numeric_limits<float>::infinity();
    for (const Ref<Component>& component : components) {
        const Component* resting = component.Get();
        if (resting && resting->running && resting->HasFrameCallbacks())
            next = std::min(next, resting->RestsUntil());
    }
    return next;
}

std::string World::Unrest() const {
    std::string reasons;
    if (firstFramesDue || !newComponents.empty()) reasons += " starting components;";
    if (!doomedComponents.empty() || !doomedObjects.empty()) reasons += " destroying;";
    for (const Ref<Component>& component : components) {
        const Component* awake = component.Get();
        if (awake && awake->running && awake->HasFrameCallbacks() && !awake->IsAtRest())
            reasons += fmt::format(" {} ({});", awake->owner->name, typeid(*awake).name());
    }
    return reasons;
}

void World::NotifyPause(bool paused) {
    // Walks a copy, since a handler may create components and so move the list's storage.
    for (const Ref<Component>& component : std::vector(components)) {
        if (component && component->running) Guarded("a pause", [&] { component->OnAppPause(paused); });
    }
}

// Everything below `top` is disabled before any of it is destroyed.
void World::Finish(Object& top) {
    top.SetActive(false);
    for (Component* component : top.ComponentsBelow()) component->Finish();
}

void World::DestroyDoomed() {
    // OnDisabled and OnDestroyed may doom more, so this repeats until both queues stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed.Get();
            // Already gone, for instance because it was queued twice.
            if (!component) continue;
            // Before the erase, since the last callbacks still need the component and its owner.
            component->Finish();
            std::erase_if(component->owner->components, [&](const auto& c) { return c.get() == component; });
        }
        for (const Ref<Object>& doomed : std::exchange(doomedObjects, {})) {
            Object* object = doomed.Get();
            if (!object) continue;
            Finish(*object);
            if (object->parent) {
                // The returned pointer is dropped at once, which deletes the object with
                // everything below it.
                object->Detach();
            } else {
                // Removes the scene whose root this is. A child taken out by DestroyChildren has
                // no parent either, but matches no scene and is deleted with `discarded`.
                std::erase_if(scenes, [object](const auto& scene) { return &scene->root == object; });
            }
        }
    }
    discarded.clear();
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

void World::Quit() {
    for (const Ref<Component>& component : std::vector(components)) {
        if (component && component->running) Guarded("quitting", [&] { component->OnAppQuit(); });
    }
    // Newest scene first, each destroyed completely before the next; a scene loaded by a callback
    // on the way is unloaded too.
    while (!scenes.empty()) {
        Unload(*scenes.back());
        DestroyDoomed();
    }
}
