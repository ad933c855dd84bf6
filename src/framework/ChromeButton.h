#pragma once

#include "engine/ui/Button.h"

// A button of the main scene that pops in while it may act and out while it may not. Its look is taken
// from its state, also after having been hidden, so the two never drift apart.
class ChromeButton : public Button {
public:
    // Flips `interactable`.
    void TriggerEnabled();

protected:
    void OnEnabled() override;
};
