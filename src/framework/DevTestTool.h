#pragma once

#include "engine/Game.h"

class BaseSessionedGameManager;

// The developer panel of editions in test mode: ends, shortens, restarts and pauses the running game.
class DevTestTool final : public Component {
public:
    Ref<Object> devLauncher, devPanel, roundCounterHolder, roundCounterObject;
    Ref<Text> roundCounterText, SessionCountValue;
    std::vector<Ref<Button>> inGameBtns;
    int currentGameSessionCount = 0;

    void SetDevTestTool();
    void HideDevTool();
    void TogglePanel();
    void EndCurrentGameSession();
    void EndCurrentGame();
    void RestartGame();
    void ChangeSessionCount(int factor);
    void PauseGame();

private:
    void Update() override;
    bool IsAtRest() const override;
    static BaseSessionedGameManager* FindGame();
};
