#pragma once

#include "engine/core/Event.h"
#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"

// Raises an event when anything enters the collider of its object.
class TriggerEnterEvent final : public Component, public TriggerHandler {
public:
    Event<> onTriggerEnter;

    void Enable() { object().Get<Collider>().SetEnabled(true); }
    void Disable() { object().Get<Collider>().SetEnabled(false); }

    void OnTriggerEnter(Collider&) override { onTriggerEnter.Raise(); }
};
