#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>

// Names one life of one Tracked thing. It outlives the thing and then tests as dead.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsSet() const { return generation != 0; }
    bool IsAlive() const;
    bool HasEnded() const { return IsSet() && !IsAlive(); }
    bool operator==(const Lifetime&) const = default;
};

// Base of whatever a Ref, an event listener or a task may outlive. Main thread only.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

    // Ends every Lifetime handed out so far, as destruction would.
    void RenewLifetime();

private:
    Lifetime lifetime;
};

struct DeadReference : std::logic_error {
    DeadReference() : std::logic_error("used a handle that is empty or whose object was destroyed") {}
};

// A non-owning handle that tests false once its target is gone. Using a dead one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& thing) : target(&thing), lifetime(thing.GetLifetime()) {}
    Ref(T* thing) : target(thing), lifetime(thing ? thing->GetLifetime() : Lifetime{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) throw DeadReference();
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};
