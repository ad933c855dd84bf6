/*
 * Switches a toggle by tap or by code, and turns off the others in its group before raising its
 * own events.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Change(on, false);
}

void Toggle::Join(std::shared_ptr<ToggleGroup> newGroup) {
    group = std::move(newGroup);
    group->members.emplace_back(this);
}

void Toggle::Change(bool on, bool notifies) {
    if (on == isOn) return;
    isOn = on;
    if (on && group) {
        // Loops over a copy, so that a listener that joins another toggle to the group cannot
        // invalidate the iteration.
        for (const Ref<Toggle>& other : std::vector(group->members)) {
            if (other && other.Get() != this) other->Change(false, notifies);
        }
    }
    onLookChanged.Raise(on);
    if (notifies) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (interactable && (!isOn || !group || group->allowsNone)) SetOn(!isOn);
    Button::OnPointerClick(event);
}
