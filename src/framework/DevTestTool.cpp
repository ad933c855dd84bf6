/*
 * Drives the running game from the developer panel. The game is looked up by its tag on each use
 * and no pointer is kept, so the buttons that end a round or a game do nothing outside one.
 * `currentGameSessionCount` is shared with the game: its Setup writes it, the panel changes it,
 * and UpdateRoundCounter copies it back.
 */
#include "framework/DevTestTool.h"

#include "framework/BaseSessionedGameManager.h"

BaseSessionedGameManager* DevTestTool::FindGame() {
    return Scenes().FindWithTag<BaseSessionedGameManager>(BaseSessionedGameManager::TAG);
}

void DevTestTool::SetDevTestTool() {
    if (GameHost::Current()->appSettings->isDevTestModeEnabled) devLauncher->SetActive(true);
}

void DevTestTool::HideDevTool() {
    roundCounterHolder->SetActive(false);
    devLauncher->SetActive(false);
    devPanel->SetActive(false);
}

void DevTestTool::Update() {
    if (Scenes().Active().name == GameHost::MENU_SCENE) roundCounterObject->SetActive(false);
}

bool DevTestTool::IsAtRest() const {
    // The opposite of the case in which Update has something to hide: the counter still showing in
    // the menu.
    return Scenes().Active().name != GameHost::MENU_SCENE || !roundCounterObject->IsActive();
}

void DevTestTool::TogglePanel() {
    const bool isInGame = FindGame() != nullptr;
    for (const Ref<Button>& button : inGameBtns) {
        button->interactable = isInGame;
        button->object().grey = !isInGame;
    }
    devPanel->SetActive(!devPanel->IsActive());
    if (isInGame) SessionCountValue->text = std::to_string(currentGameSessionCount);
}

void DevTestTool::EndCurrentGameSession() {
    if (auto* bsm = FindGame()) bsm->DevToolEndSession();
}

void DevTestTool::EndCurrentGame() {
    if (auto* bsm = FindGame()) bsm->DevToolEndGame();
}

void DevTestTool::RestartGame() {
    GameHost::Current()->RestartGame(0);
}

void DevTestTool::ChangeSessionCount(int factor) {
    // Going down stops at 0. With a count of 0 the game ends with its current round, since every
    // round number is at least that.
    if (factor < 0 && currentGameSessionCount <= 0) return;
    currentGameSessionCount += factor;
    SessionCountValue->text = std::to_string(currentGameSessionCount);
    if (auto* bsm = FindGame()) bsm->UpdateRoundCounter();
}

void DevTestTool::PauseGame() {
    // Near 1 it pauses, otherwise it returns to 1: a scale of 0 is 1 away and becomes 1, and so
    // does 0.5.
    Time::SetScale(std::abs(Time::Scale() - 1) <= 0.1f ? 0 : 1);
}
