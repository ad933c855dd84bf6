#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// A multicast notification. Listeners run in the order added, may be added twice, and are dropped
// when their owner dies. One added during Raise waits for the next; one removed during it is skipped.
template <class... Args>
class Event {
public:
    // `method` takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(owner->GetLifetime(), KeyOf(method), [owner, method](Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    void Add(const Tracked* owner, std::function<void(Args...)> action) {
        Append(owner->GetLifetime(), {}, std::move(action));
    }

    // For an action that uses nothing shorter-lived than the event. Never on a static event.
    void Add(std::function<void(Args...)> action) { Append({}, {}, std::move(action)); }

    // Adds the listener at the end, first removing any copy of it.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveIf(
            [&](const Listener& l) { return l.owner == owner->GetLifetime() && l.key == KeyOf(method); });
    }

    void Remove(const Tracked* owner) {
        RemoveIf([&](const Listener& l) { return l.owner == owner->GetLifetime(); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners,
                                   [](const auto& l) { return !l->removed && !l->owner.HasEnded(); });
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener->removed || listener->owner.HasEnded()) continue;
            Guarded("an event listener", [&] { listener->action(args...); });
        }
    }

private:
    using MethodKey = std::array<std::byte, sizeof(void (Tracked::*)())>;

    struct Listener {
        Lifetime owner;
        MethodKey key;
        std::function<void(Args...)> action;
        bool removed = false;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    void Append(Lifetime owner, MethodKey key, std::function<void(Args...)> action) {
        RemoveIf([](const Listener& l) { return l.owner.HasEnded(); });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, key, std::move(action)}));
    }

    void RemoveIf(const std::function<bool(const Listener&)>& matches) {
        std::erase_if(listeners, [&](const auto& l) { return l->removed = matches(*l); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

extern template class Event<>;
