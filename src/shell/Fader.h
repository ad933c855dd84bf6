#pragma once

#include "shell/MainGameManager.h"

// Tells the shell when the screen is covered and the scenes can change unseen.
class Fader final : public Component {
public:
    void OnFadedIn() { MainGameManager::Instance->OnReadyToActivateLoadedScene(); }
};
