#pragma once

#include "engine/Game.h"
#include "framework/GameHost.h"
#include "localization/BuildSettings.h"

class BackgroundChanger;
class ChromeButton;
class FirebaseRemoteConfigManager;
class GameSuggestionManager;
class InAppReviewManager;
class LoadingBar;
class MenuLockedGameOverlay;
class MenuManager;
class MessageBoardManager;
class Settings;
class TutorialManager;

namespace Kuvo::Profile {
class PlayerProfileManager;
}  // namespace Kuvo::Profile

// The shell: it lasts for the whole run, moves between the menu and the games, and is the way to the
// edition's settings, the current game and the main scene's services.
class MainGameManager final : public GameHost {
public:
    static constexpr const char* TAG = "MainGameManager";

    static inline Ref<MainGameManager> Instance;

    // Becomes the Instance at once, so that the rest of the main scene is built for its edition.
    explicit MainGameManager(std::unique_ptr<BuildSettings> edition);

    const std::unique_ptr<BuildSettings> buildSettings;

    Event<> onSceneLoaded;  // A scene is built and waits for its activation.

    // Services beside those of GameHost.
    Ref<MenuManager> mm;  // Dead while a game runs.
    Ref<BackgroundChanger> bc;
    Ref<MessageBoardManager> mbm;
    Ref<TutorialManager> tm;
    Ref<FirebaseRemoteConfigManager> rcm;
    Ref<CallToActionManager> cta;
    Ref<GameSuggestionManager> gsm;
    Ref<Kuvo::Profile::PlayerProfileManager> ppm;
    Ref<InAppReviewManager> inAppReviewManager;
    Ref<Settings> settings;
    Ref<MenuLockedGameOverlay> gameInfoOverlay;

    // The chrome beside that of GameHost.
    Ref<ChromeButton> settingsBtn;
    Ref<ChromeButton> skipTutorial;
    Ref<LoadingBar> loadingBar;
    Ref<Animator> fader;
    Ref<Animator> defaultBackground;
    Ref<Object> blockObject, clouds;
    Ref<Object> settingsButton, printablesButton, profileButton, ProfileStatsBtn;
    Ref<Object> leftBtnContainer, leftButtons, topButtons, menuSelectedLanguageLabel;

    // The menu's memory.
    bool canOpenGame = false;
    bool inputBlocked = false;
    bool enableBackBtnBlockInGame = true;
    int currentMenuViewIndex = 0;
    std::string currentScene;

    // Scene flow.
    void LoadGame(GameSettings* gameSettings);
    void ReturnToMenu();
    void RestartGame(float delayTime) override;
    void StartSuggestedGame(GameSettings* gameSettings);
    // Tells about a tile's game over the menu, with the profile button out of reach until it closes.
    void OpenGameInfo(GameSettings* gameSettings);
    void OnReadyToActivateLoadedScene() { readyToActivateLoadedScene = true; }
    void OnViewVisible();

    // Replaces any time that is left of an earlier block.
    void BlockInputFor(float seconds);
    void UnblockInput();

    void TriggerBackBtnEnabled();
    void TriggerSettingsBtnEnabled();
    void TriggerSkipTutorialBtnEnabled();
    void ToggleBackBtn() { backBtnObject->SetActive(!backBtnObject->IsActive()); }
    void TogglePrintablesButton(bool enable);
    // Shows one slot of the IToggleableButtons below the container, or hides them all.
    void ToggleButtons(bool show, Ref<Object> container);
    void ToggleLeftButtons(bool show) { ToggleButtons(show, leftButtons); }
    void ToggleTopButtons(bool show) { ToggleButtons(show, topButtons); }
    void ActivateProfileStatsBtn() override;
    void GoToMenuAndOpenProfileStats();

    void SetDimmerTransparency(float value);
    void SetDimmerDefaultColor() override;

    void SetBackBtnColor(bool white) override;
    void ShowGameSuggestion(int wrongAnswerCounter) override;
    Kuvo::Profile::ProfilePtr ActiveProfile() const override;
    std::string GetCurrentGameName() const override;
    std::string GetCurrentGameProductId() const override;

private:
    static constexpr float blockTimeIndefinite = 99;
    static constexpr float blockTimeFadeout = 0.4f;

    void OnFirstFrame() override;
    void Update() override;
    bool IsAtRest() const override;
    void OnAppQuit() override;

    void SetCurrentLanguageSettings();
    void SetCurrentGameSettings(GameSettings* gameSettings);
    void SwitchSoundtrackOnLoad(void (MainSoundManager::*play)());
    void ToggleSettings() { settingsButton->SetActive(!settingsButton->IsActive()); }
    void HideEndScreen();
    void CloseGrownUpAreas();

    void LoadScene(const std::string& sceneName, bool useLoadingBar);
    Routine AwaitLoad(bool useLoadingBar);
    Routine FillBarByTime();
    Routine ActivateLoadedScene();
    void RevealMenu();
    Routine UnloadPrevScene(Ref<Scene> scene, float delay);
    void ReplaceGameScene();

    Ref<Scene> sceneToLoad;
    Ref<Scene> prevScene;
    bool sceneLoaded = false;
    bool loadingScene = false;
    bool unloadPrevScene = false;
    bool readyToActivateLoadedScene = false;
    bool isFirstLoadDone = false;
    bool clickCheck = true;  // False while a restart is under way.
    float firstLoadStartTime = 0;
    float blockFor = 0;
    RoutineHandle backBtnReturn;
    Color dimmerDefaultColor;
};
