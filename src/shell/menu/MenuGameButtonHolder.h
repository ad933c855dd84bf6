#pragma once

#include "engine/Game.h"
#include "localization/catalogue/GameSettings.h"
#include "shell/language/UILanguageAssetsDownloadButton.h"

// The face of a game that is not out yet. It asks for an update once the game is no longer on the
// remote list of those to come.
class MenuGameButtonComingSoon final : public Component {
public:
    Ref<Object> comingSoonOverlay, comingSoonUpdateOverlay;
    Ref<Sprite> icon;
    Picture hindiComingSoon;  // Takes the place of every announced game's own picture.

    void Init(const GameSettings* game);

private:
    void OnRemoteConfigLoaded();

    const GameSettings* gameSettings = nullptr;
};

// One tile: a game's picture and marks.
class MenuGameButtonHolder final : public Component {
public:
    Ref<Object> gameButton, newLabel, updateLabel, giftLabel, infoLabel;
    Ref<MenuGameButtonComingSoon> comingSoonButton;
    Ref<Sprite> icon;
    Ref<UILanguageAssetsDownloadButton> downloadButton;

    void Init(GameSettings* game);
    void UpdateGameButtons() { Init(gameSettings); }
    void OpenGame();
    void OpenInfo();

private:
    GameSettings* gameSettings = nullptr;
};
