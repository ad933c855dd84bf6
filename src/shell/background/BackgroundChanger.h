#pragma once

#include "shell/MainGameManager.h"

// Looks after what lies behind the menu: which picture, the season, the edition's flag, and the shade
// of the corner buttons that suits it.
class BackgroundChanger final : public Component {
public:
    Ref<MainGameManager> gm;
    Ref<Object> backgroundTemplateHolder;
    Ref<Object> WinterBackground;
    Ref<Sprite> flagRenderer;
    Ref<Object> flag;  // The flag on its pole.
    // Builds a background with a Sprite below it and an Animator that takes it away.
    std::function<Object&(Object& parent)> backgroundTemplate;
    std::map<AppLocale, Picture> flagSprites;
    Color whiteButton;
    Color grayButton;
    bool areWhiteButtonsEnabled = false;

    void SetMainSceneBackground();
    void SetWhiteSprites();
    void SetBackBtnWhite() { Shade(*gm->backBtnObject, whiteButton); }
    void SetBackBtnGray() { Shade(*gm->backBtnObject, grayButton); }
    // The flag belongs to the start page: elsewhere it would peek out between the menu's columns.
    void ShowFlag(bool show) { flag->SetActive(show); }

private:
    void OnFirstFrame() override;

    void ShuffleBackgrounds();
    void SetChristmasBackground();
    void SetFlagSprite();
    static void Shade(Object& button, Color color) { button.Get<Shape>().color = color; }

    Ref<Object> currentBackground;
};
