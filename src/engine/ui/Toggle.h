#pragma once

#include "engine/ui/Button.h"

class Toggle;

// Toggles of which at most one is on.
struct ToggleGroup {
    bool allowsNone = false;  // A tap may switch off the one that is on.
    std::vector<Ref<Toggle>> members = {};
};

// A button that a tap switches on and off.
class Toggle final : public Button {
public:
    Event<bool> onValueChanged;
    Event<bool> onLookChanged;  // Raised for silent changes too: for whatever draws the state.

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnSilently(bool on);
    void Join(std::shared_ptr<ToggleGroup> newGroup);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Change(bool on, bool notifies);

    std::shared_ptr<ToggleGroup> group;
    bool isOn = false;
};
