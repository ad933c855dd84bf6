#pragma once

#include <cstdint>
#include <functional>
#include <limits>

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

    // Whether the per-frame callbacks that this kind of component has could change anything in the coming
    // frame. When every running component rests and nothing else is due, the engine rests too: the frame
    // only moves the clock on, and nothing is drawn again. A kind that overrides a per-frame callback
    // overrides this as well to rest; whatever gives it work again must come through input, a routine
    // or a call from a component that does not rest.
    virtual bool IsAtRest() const { return false; }
    // The game time at which a component at rest has something to do again by itself.
    virtual float RestsUntil() const { return std::numeric_limits<float>::infinity(); }
    // Whether the engine calls any per-frame callback of this component. Known after its first frame.
    bool HasFrameCallbacks() const { return plainCallbacks != ALL_PLAIN; }

protected:
    // On the object's first activation, once the code that built it has returned.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first Update.
    virtual void OnFirstFrame() {}
    // Every FIXED_STEP of game time.
    virtual void FixedUpdate() { plainCallbacks |= PLAIN_FIXED_UPDATE; }
    virtual void Update() { plainCallbacks |= PLAIN_UPDATE; }
    // After all updates, routines and animators of the frame.
    virtual void LateUpdate() { plainCallbacks |= PLAIN_LATE_UPDATE; }
    virtual void OnDisabled() {}
    // Only for a component that was created.
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class World;
    friend class Animator;

    virtual void Animate() { plainCallbacks |= PLAIN_ANIMATE; }
    void SyncWithObject();

    // The per-frame callbacks that this kind leaves as they are, found when each is first called: the
    // engine calls those no more.
    enum : std::uint8_t {
        PLAIN_FIXED_UPDATE = 1,
        PLAIN_UPDATE = 2,
        PLAIN_ANIMATE = 4,
        PLAIN_LATE_UPDATE = 8,
        ALL_PLAIN = 15,
    };
    std::uint8_t plainCallbacks = 0;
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
