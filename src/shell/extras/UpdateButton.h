#pragma once

#include "engine/Game.h"
#include "shell/IToggleableButton.h"

// Leads a grown-up to the store when a remote flag names a version newer than this one.
class UpdateButton final : public Component, public IToggleableButton {
public:
    Ref<Object> button;

    // Versions are two to four numbers with points between; anything else is not higher.
    static bool IsHigher(std::string_view version, std::string_view than);

    void DoUpdate();
    int GetButtonMenuAppearFrequency() const override { return 0; }
    void ToggleButton(bool show) override;

private:
    void OnCreated() override;
    void UpdateButtonStatus();
    void OnConfirm();

    bool showUpdateButton = false;
    bool isInSlot = false;
};
