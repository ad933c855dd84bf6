#pragma once

#include "engine/Game.h"
#include "framework/GameManager.h"
#include "framework/GameStatistics.h"
#include "framework/MainSoundManager.h"
#include "framework/records/PlayerProfile.h"
#include "localization/AppLocaleSettings.h"

class BackButton;
class CallToActionManager;
class DevTestTool;
class GameTimeDisplay;
class ParentalLockYear;
class ProgressBarManager;
class VideoPlayerManager;

// The shell as the games and the services below it see it: the edition, the current game, the main
// scene's chrome and the services that a game uses. The shell derives from it, and whoever builds the
// main scene fills the references. The one of the run is Current() from the moment it is made.
class GameHost : public GameManager {
public:
    static constexpr const char* MENU_SCENE = "Menu";

    // Null before the shell of this run is made, and after it is gone.
    static Ref<GameHost> Current();

    AppLocaleSettings* const appSettings;

    Event<> onMenuLoad;
    Event<> onGameLoad;

    // Services.
    Ref<MainSoundManager> sm;
    Ref<VideoPlayerManager> vpm;
    Ref<ProgressBarManager> pbm;
    Ref<GameTimeDisplay> gameTimeDisplay;
    Ref<CallToActionManager> cta;
    Ref<GameStatistics> ppdm;
    Ref<ParentalLockYear> parentalLock;
    Ref<DevTestTool> dtt;  // Shown in editions in test mode.

    // The chrome.
    Ref<BackButton> backBtn;
    Ref<Object> backBtnObject, dimmer, frontCanvas;
    Ref<Object> soundReplayButton, restartGameStateButton, RestartGameBtn;

    // The current game.
    GameSettings* currentGameSettings = nullptr;
    GameSettings* previousGameSettings = nullptr;
    GameSessionStatus currentGameSessionStatus = GameSessionStatus::Undefined;
    bool isRecommendedGame = false;
    bool IsFromRestart = false;
    bool isInGame = false;
    int difficulty = -1;  // The menu level 0 to 3, once chosen.

    void SetBackBtnOnClickEvent(std::function<void()> action);
    virtual void RestartGame(float delayTime) = 0;
    virtual void SetBackBtnColor(bool white) = 0;
    virtual void ShowGameSuggestion(int wrongAnswerCounter) = 0;
    virtual void ActivateProfileStatsBtn() = 0;
    virtual void SetDimmerDefaultColor() = 0;
    // Null when no child is playing.
    virtual Kuvo::Profile::ProfilePtr ActiveProfile() const = 0;

    // Both answer the scene's name while no game is current.
    virtual std::string GetCurrentGameName() const = 0;
    virtual std::string GetCurrentGameProductId() const = 0;

protected:
    // Becomes the Current one at once, so that the rest of the main scene is built for its edition.
    explicit GameHost(AppLocaleSettings& edition);
};
