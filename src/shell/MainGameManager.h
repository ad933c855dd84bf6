#pragma once

#include "engine/Game.h"
#include "framework/GameManager.h"
#include "framework/MainSoundManager.h"
#include "framework/records/GameSessionStatus.h"
#include "localization/BuildSettings.h"

class AudioReplayButtonGeneric;
class BackButton;
class BackgroundChanger;
class CallToActionManager;
class ChromeButton;
class DevTestTool;
class FirebaseRemoteConfigManager;
class GameSuggestionManager;
class GameTimeDisplay;
class InAppReviewManager;
class LoadingBar;
class MenuLockedGameOverlay;
class MenuManager;
class MessageBoardManager;
class ParentalLockYear;
class ProgressBarManager;
class Settings;
class TutorialManager;
class VideoPlayerManager;

namespace Kuvo::Profile {
class PlayerProfileDataManager;
class PlayerProfileManager;
}  // namespace Kuvo::Profile

// The shell: it lasts for the whole run, moves between the menu and the games, and is the way to the
// edition's settings, the current game and the main scene's services.
class MainGameManager final : public GameManager {
public:
    static constexpr const char* TAG = "MainGameManager";
    static constexpr const char* MENU_SCENE = "Menu";

    static inline Ref<MainGameManager> Instance;

    // Becomes the Instance at once, so that the rest of the main scene is built for its edition.
    explicit MainGameManager(std::unique_ptr<BuildSettings> edition);

    const std::unique_ptr<BuildSettings> buildSettings;
    AppLocaleSettings* const appSettings;

    Event<> onMenuLoad;
    Event<> onGameLoad;
    Event<> onSceneLoaded;  // A scene is built and waits for its activation.

    // Services.
    Ref<MainSoundManager> sm;
    Ref<VideoPlayerManager> vpm;
    Ref<MenuManager> mm;  // Dead while a game runs.
    Ref<BackgroundChanger> bc;
    Ref<MessageBoardManager> mbm;
    Ref<TutorialManager> tm;
    Ref<FirebaseRemoteConfigManager> rcm;
    Ref<CallToActionManager> cta;
    Ref<GameSuggestionManager> gsm;
    Ref<DevTestTool> dtt;
    Ref<Kuvo::Profile::PlayerProfileManager> ppm;
    Ref<Kuvo::Profile::PlayerProfileDataManager> ppdm;
    Ref<InAppReviewManager> inAppReviewManager;
    Ref<ProgressBarManager> pbm;
    Ref<Settings> settings;
    Ref<ParentalLockYear> parentalLock;
    Ref<GameTimeDisplay> gameTimeDisplay;
    Ref<MenuLockedGameOverlay> gameInfoOverlay;

    // The chrome.
    Ref<BackButton> backBtn;
    Ref<ChromeButton> settingsBtn;
    Ref<ChromeButton> skipTutorial;
    Ref<LoadingBar> loadingBar;
    Ref<Animator> fader;
    Ref<Animator> defaultBackground;
    Ref<Object> blockObject, dimmer, clouds;
    Ref<Object> backBtnObject, settingsButton, printablesButton, profileButton;
    Ref<Object> soundReplayButton, restartGameStateButton, RestartGameBtn, ProfileStatsBtn;
    Ref<Object> leftBtnContainer, leftButtons, topButtons, frontCanvas, menuSelectedLanguageLabel;

    // The current game, and the menu's memory.
    GameSettings* currentGameSettings = nullptr;
    GameSettings* previousGameSettings = nullptr;
    GameSessionStatus currentGameSessionStatus = GameSessionStatus::Undefined;
    bool isRecommendedGame = false;
    bool IsFromRestart = false;
    bool isInGame = false;
    bool canOpenGame = false;
    bool inputBlocked = false;
    bool enableBackBtnBlockInGame = true;
    int difficulty = -1;  // The menu level 0 to 3, once chosen.
    int currentMenuViewIndex = 0;
    std::string currentScene;

    // Scene flow.
    void LoadGame(GameSettings* gameSettings);
    void ReturnToMenu();
    void RestartGame(float delayTime);
    void StartSuggestedGame(GameSettings* gameSettings);
    // Tells about a tile's game over the menu, with the profile button out of reach until it closes.
    void OpenGameInfo(GameSettings* gameSettings);
    void OnReadyToActivateLoadedScene() { readyToActivateLoadedScene = true; }
    void OnViewVisible();

    // Replaces any time that is left of an earlier block.
    void BlockInputFor(float seconds);
    void UnblockInput();

    void SetBackBtnOnClickEvent(std::function<void()> action);
    void TriggerBackBtnEnabled();
    void TriggerSettingsBtnEnabled();
    void TriggerSkipTutorialBtnEnabled();
    void ToggleBackBtn() { backBtnObject->SetActive(!backBtnObject->IsActive()); }
    void TogglePrintablesButton(bool enable);
    // Shows one slot of the IToggleableButtons below the container, or hides them all.
    void ToggleButtons(bool show, Ref<Object> container);
    void ToggleLeftButtons(bool show) { ToggleButtons(show, leftButtons); }
    void ToggleTopButtons(bool show) { ToggleButtons(show, topButtons); }
    void ActivateProfileStatsBtn();
    void GoToMenuAndOpenProfileStats();

    void SetDimmerTransparency(float value);
    void SetDimmerDefaultColor();

    // Both answer the scene's name while no game is current.
    std::string GetCurrentGameName() const;
    std::string GetCurrentGameProductId() const;

private:
    static constexpr float blockTimeIndefinite = 99;
    static constexpr float blockTimeFadeout = 0.4f;

    void OnFirstFrame() override;
    void Update() override;
    void OnAppQuit() override;

    void SetCurrentLanguageSettings();
    void SetCurrentGameSettings(GameSettings* gameSettings);
    void SwitchSoundtrackOnLoad(void (MainSoundManager::*play)());
    void ToggleSettings() { settingsButton->SetActive(!settingsButton->IsActive()); }
    void HideEndScreen();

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
