#pragma once

#include "shell/MainGameManager.h"

// Shows the edition's news in pictures, once for each new version of the app.
class MessageBoardManager final : public Component {
public:
    Event<> messageBoardExitEvent;
    bool isMessageBoardDisabled = false;

    // Builds the board, hidden.
    static MessageBoardManager& Build(Object& root);

    void SetMessageBoard();
    void ChangePage(int step);
    void ExitMessageBoard();
    bool IsShowing() const { return messageBoard->IsActive(); }

private:
    const std::vector<Picture>& Pictures() const {
        return gm->appSettings->mainSceneLocaleSettings.messageBoardSprites;
    }
    void ShowPage();

    const Ref<MainGameManager> gm = MainGameManager::Instance;
    Ref<Object> messageBoard, nextPageButton, previousPageButton;
    Ref<Sprite> page;
    int currentPage = 0;
};
