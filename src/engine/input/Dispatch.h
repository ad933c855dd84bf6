#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

// The enabled components of an active object that are a Handler.
template <class Handler>
std::vector<Handler*> HandlersOf(const Object* object) {
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// The nearest object, from this one upwards, that has a Handler.
template <class Handler>
Object* NearestWith(Object* object) {
    while (object && HandlersOf<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Dispatch(const Object* object, void (Handler::*callback)(Parameter), Argument&& argument) {
    for (Handler* handler : HandlersOf<Handler>(object)) {
        Guarded(object->name, [&] { (handler->*callback)(argument); });
    }
}
