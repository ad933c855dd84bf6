#pragma once

#include "engine/Game.h"
#include "framework/ui/UIImageSwapperWithPagination.h"
#include "localization/catalogue/GameSettings.h"

// Tells a grown-up about one game, and can start it. Its scrim keeps the corner buttons out of reach.
class MenuLockedGameOverlay final : public Component {
public:
    Event<> closeEvent;

    // Builds the overlay, hidden.
    static MenuLockedGameOverlay& Build(Object& root);

    void Init(GameSettings* game);
    void Close();
    void OpenGame();

private:
    Ref<Text> title, description;
    Ref<UIImageSwapperWithPagination> previewImagesScroller;
    GameSettings* gameSettings = nullptr;
};
