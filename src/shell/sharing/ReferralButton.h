#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "shell/IToggleableButton.h"

// The menu's share button, which takes turns with the update button.
class ReferralButton final : public Component, public IToggleableButton {
public:
    int GetButtonMenuAppearFrequency() const override { return 1; }
    void ToggleButton(bool show) override { object().Get<Animator>().SetBool("IsVisible", show); }
};
