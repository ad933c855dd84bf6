#pragma once

#include "engine/Game.h"

class MainGameManager;

// Shares the app's store link from behind the parental gate. A share opens the secret games for good.
class AppSharingManager final : public Component {
public:
    static constexpr const char* REF_LINK_PARAMETER = "&referrer=AppSharing";

    Event<> onShared;  // The secret games are open from now on.
    Event<> onLinkCopied;
    Ref<Object> sharePanel;

    explicit AppSharingManager(MainGameManager& gm);

    static AppSharingManager& Instance();
    static bool IsSecretGameOpen();
    static std::string GetStoreURL();

    void ToggleSharePanel(bool active);
    void ShowLockScreen();
    void CopyToClipboard();

private:
    void OnCreated() override;
    void Setup();
    Task<> Share();

    Ref<MainGameManager> gm;
};

// Adds the manager with its panel, and the share button to the shell's left buttons.
AppSharingManager& AddAppSharing(Object& root, MainGameManager& gm);
