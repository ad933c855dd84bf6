/*
 * Chooses the picture behind the menu and puts the flag and the winter backdrop in place.
 * SetMainSceneBackground builds the background from the template and hands its animator to
 * gm->defaultBackground. It has to run before the first frame, because the template sets the
 * flagRenderer that SetFlagSprite writes to. The remote config subscription can then replace that
 * background with the winter one.
 */
#include "shell/background/BackgroundChanger.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "platform/Platform.h"

namespace {

constexpr const char* FIRST_SHOWN_KEY = "FirstBG";
constexpr const char* SECOND_SHOWN_KEY = "SecondBG";

// Counts 0, 1, 2, 0, ... from one start of the app to the next.
int TakeNextTurn() {
    int turn = 0;
    for (const char* key : {FIRST_SHOWN_KEY, SECOND_SHOWN_KEY}) {
        // The stored keys are the counter: with neither set the turn is 0, with the first set it
        // is 1, and with both set it is 2 and they are deleted, so the next turn is 0 again.
        if (!Prefs().HasKey(key)) {
            Prefs().SetInt(key, 1);
            return turn;
        }
        ++turn;
    }
    Prefs().DeleteKey(FIRST_SHOWN_KEY);
    Prefs().DeleteKey(SECOND_SHOWN_KEY);
    return turn;
}

}  // namespace

void BackgroundChanger::OnFirstFrame() {
    SetFlagSprite();
    gm->rcm->Subscribe(this, &BackgroundChanger::SetChristmasBackground);
}

void BackgroundChanger::SetMainSceneBackground() {
    currentBackground = backgroundTemplate(*backgroundTemplateHolder);
    gm->defaultBackground = currentBackground->Get<Animator>();
    // TakeNextTurn returns 0 to 2 and is used as an index, so exactly three pictures are needed.
    if (gm->appSettings->mainSceneLocaleSettings.backgroundSprites.size() == 3) ShuffleBackgrounds();
}

void BackgroundChanger::ShuffleBackgrounds() {
    const int turn = TakeNextTurn();
    areWhiteButtonsEnabled = false;
    if (turn == 0 && gm->appSettings->appLocale == AppLocale::Hindi) SetWhiteSprites();
    currentBackground->FindBelow<Sprite>()->picture =
        gm->appSettings->mainSceneLocaleSettings.backgroundSprites[turn];
}

void BackgroundChanger::SetChristmasBackground() {
    if (!gm->rcm->GetValue(FirebaseRemoteConfigKeys::show_winter_bg_2023).BooleanValue()) return;
    // Flags that arrive during a game must not put the menu's background over it.
    WinterBackground->SetActive(!gm->isInGame || gm->currentScene == MainGameManager::MENU_SCENE);
    backgroundTemplateHolder->SetActive(false);
    gm->defaultBackground = WinterBackground->Get<Animator>();
}

void BackgroundChanger::SetFlagSprite() {
    const auto flag = flagSprites.find(gm->appSettings->appLocale);
    if (flag != flagSprites.end()) flagRenderer->picture = flag->second;
}

void BackgroundChanger::SetWhiteSprites() {
    areWhiteButtonsEnabled = true;
    SetBackBtnWhite();
    Shade(*gm->settingsButton, whiteButton);
}
