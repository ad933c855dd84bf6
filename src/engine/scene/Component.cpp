/*
 * Moves a component through creation, enabling, disabling and destruction, and ties its routines
 * to that life. SetEnabled, Finish and changes in the object tree all go through SyncWithObject,
 * which compares the wanted state with `running` and calls what closes the gap.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

Routine Repeated(float firstDelay, float interval, std::function<void()> action) {
    co_await Seconds{firstDelay};
    while (true) {
        // The action comes before the wait, so delays of 1 and 2 seconds fire at about 1, 3 and 5.
        action();
        co_await Seconds{interval};
    }
}

}  // namespace

void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (created) SyncWithObject();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !finished && owner->IsActiveInTree();
}

void Component::Remove() {
    Scenes().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finished || !owner->IsActiveInTree()) return {};
    return std::move(routine).Start(routineScope.GetLifetime());
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

RoutineHandle Component::Every(float firstDelay, float interval, std::function<void()> action) {
    return StartRoutine(Repeated(firstDelay, interval, std::move(action)));
}

// Each callback may hide or show the object again, so every step looks at the state afresh.
void Component::SyncWithObject() {
    if (!created && !finished && owner->IsActiveInTree()) {
        created = true;
        Scenes().components.emplace_back(this);
        Guarded(owner->name, [this] { OnCreated(); });
    }
    if (!created || running == IsActiveAndEnabled()) return;
    // Flipped before the callback, so that a nested call from inside it sees the new state and
    // does not repeat the callback.
    running = !running;
    if (running && !hadFirstFrame) Scenes().firstFramesDue = true;
    Guarded(owner->name, [this] { running ? OnEnabled() : OnDisabled(); });
}

void Component::Finish() {
    if (finished) return;
    // Set first: from here on IsActiveAndEnabled is false, so the sync below disables a running
    // component, and no routine can start any more.
    finished = true;
    StopAllRoutines();
    SyncWithObject();
    if (created) Guarded(owner->name, [this] { OnDestroyed(); });
}
