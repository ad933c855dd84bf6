#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Object;

// Behaviour attached to an Object. Its public functions work whether or not it is active.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Set by Object::Add, so not yet inside the constructor.
    Object& object() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const;

    // Removes the component from its object at the end of the frame.
    void Remove();

    // The routine dies when the object is hidden or destroyed; on a hidden object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle After(float seconds, std::function<void()> action);
    RoutineHandle Every(float firstDelay, float interval, std::function<void()> action);
    void StopAllRoutines() { routineScope.RenewLifetime(); }

protected:
    // On the object's first activation, once the code that built it has returned.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first Update.
    virtual void OnFirstFrame() {}
    // Every FIXED_STEP of game time.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After all updates, routines and animators of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    // Only for a component that was created.
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class World;
    friend class Animator;

    virtual void Animate() {}
    void SyncWithObject();
    void Finish();

    Object* owner = nullptr;
    Tracked routineScope;
    bool enabled = true;
    bool created = false;
    bool running = false;  // OnEnabled has been called and OnDisabled has not.
    bool hadFirstFrame = false;
    bool finished = false;
};

constexpr float FIXED_STEP = 0.02f;
