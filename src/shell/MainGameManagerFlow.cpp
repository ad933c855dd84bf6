// How the shell moves between the menu and the games.
#include "framework/BackButton.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/gate/ParentalLockYear.h"
#include "framework/utils/StaticFuncs.h"
#include "platform/Platform.h"
#include "profiles/PlayerProfileDataManager.h"
#include "shell/LoadingBar.h"
#include "shell/MainGameManager.h"
#include "shell/background/BackgroundChanger.h"
#include "shell/settings/Settings.h"
#include "shell/suggestion/GameSuggestionManager.h"

using StaticFuncs::TriggerAnimation;

namespace {

constexpr const char* FIRST_LOAD_TIME_KEY = "firstLoadTime";
// The expected time when no earlier start has stored one. It does not cap a stored time.
constexpr float MAX_FIRST_LOAD_TIME = 2;
constexpr float ACTIVATION_DELAY = 0.5f;
// How long the menu's scene stays loaded after a game has taken over. A game's scene is unloaded
// without this wait.
constexpr float MENU_UNLOAD_DELAY = 1;
constexpr float RELEASE_DELAY = 0.35f;
constexpr float BACK_BUTTON_DELAY = 2.5f;

void SetShown(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MainGameManager::SetCurrentGameSettings(GameSettings* gameSettings) {
    // The menu's null never replaces the previous game. Playing A, returning and then starting B
    // leaves A as the previous one.
    if (currentGameSettings) previousGameSettings = currentGameSettings;
    currentGameSettings = gameSettings;
}

void MainGameManager::SwitchSoundtrackOnLoad(void (MainSoundManager::*play)()) {
    // Removing first leaves the sound manager with one soundtrack waiting for the next loaded
    // scene, not one for every switch so far.
    onSceneLoaded.Remove(sm.Get());
    onSceneLoaded.Add(sm.Get(), play);
}

void MainGameManager::LoadGame(GameSettings* gameSettings) {
    SetCurrentGameSettings(gameSettings);
    isRecommendedGame = false;
    if (!gameSettings->hasMenuBackgroundSound)
        SwitchSoundtrackOnLoad(&MainSoundManager::PlayIngameSoundtrack);
    onGameLoad.Raise();
    // The handle is kept so that ReturnToMenu can stop the timer; a return within 2.5 seconds
    // would otherwise bring the back button up over the menu.
    backBtnReturn = After(BACK_BUTTON_DELAY, [this] { backBtnObject->SetActive(true); });
    if (Animator* cloudLayer = Scenes().FindWithTag<Animator>("Clouds")) {
        TriggerAnimation(*cloudLayer);
    } else {
        Log::Info("game: No clouds are found after restarting the game");
    }

    unloadPrevScene = true;
    TriggerSettingsBtnEnabled();
    TriggerBackBtnEnabled();
    // This flips the button, as does ReturnToMenu, so the two must take turns for it to be hidden
    // in games and shown in the menu.
    ToggleSettings();
    SetShown(profileButton, false);
    CloseGrownUpAreas();
    // A long block that is not meant to run out: ActivateLoadedScene replaces it with a short one
    // once the new scene is up.
    BlockInputFor(blockTimeIndefinite);
    LoadScene(gameSettings->sceneName, true);
    SetBackBtnOnClickEvent([this] { ReturnToMenu(); });
    backBtn->SetEnableBlock(enableBackBtnBlockInGame);
    isInGame = true;
}

void MainGameManager::ReturnToMenu() {
    // Stops a second press from ending the session twice and flipping the toggles below back
    // again.
    if (!isInGame) return;
    // Taking the status also resets it for the next session. A game that never set one is recorded
    // as unfinished.
    const GameSessionStatus status = std::exchange(currentGameSessionStatus, GameSessionStatus::Undefined);
    ppdm->EndGameSession(status == GameSessionStatus::Undefined ? GameSessionStatus::Unfinished : status);
    SwitchSoundtrackOnLoad(&MainSoundManager::PlayMenuSoundtrack);
    IsFromRestart = false;
    FirebaseEventLogger::LogGameInteraction("Back_button");

    unloadPrevScene = true;
    backBtnReturn.Stop();
    TriggerSettingsBtnEnabled();
    ToggleSettings();
    HideEndScreen();
    SetShown(soundReplayButton, false);
    SetShown(restartGameStateButton, false);
    SetShown(profileButton, appSettings->profileLocaleSettings.hasPlayerProfiles);
    if (bc->areWhiteButtonsEnabled) bc->SetWhiteSprites();

    sm->speechAudioSource->Stop();
    TriggerBackBtnEnabled();
    // The end of this fade sets readyToActivateLoadedScene. LoadScene clears that flag below, but
    // the fade takes 0.3 seconds, so its signal comes after the clearing.
    TriggerAnimation(*fader);
    BlockInputFor(blockTimeIndefinite);
    backBtn->SetEnableBlock(false);
    LoadScene(MENU_SCENE, true);
    SetCurrentGameSettings(nullptr);
    onMenuLoad.Raise();
    isInGame = false;
}

void MainGameManager::RestartGame(float delayTime) {
    // clickCheck is false from an accepted press until ReplaceGameScene runs, so further presses
    // and suggested games are ignored during the swirl.
    if (!clickCheck || !isInGame) return;
    FirebaseEventLogger::LogGameInteraction("Play_again");
    backBtnObject->SetActive(false);
    clickCheck = false;
    RestartGameBtn->Get<Animator>().Play("restart_button_swirl");
    IsFromRestart = true;
    gsm->UserInteracted();
    isRecommendedGame = false;
    DoEventWithDelay([this] { ReplaceGameScene(); }, delayTime);
}

void MainGameManager::StartSuggestedGame(GameSettings* gameSettings) {
    if (!clickCheck || !isInGame) return;
    difficulty = gameSettings->GetLevel();
    IsFromRestart = false;
    isRecommendedGame = true;
    SetCurrentGameSettings(gameSettings);
    ReplaceGameScene();
}

// The new scene is made active here, not by its game, whose set-up may never run.
void MainGameManager::ReplaceGameScene() {
    // Set before the check, because the player may have gone back to the menu during the delay; a
    // restart in the next game would otherwise be refused.
    clickCheck = true;
    if (!isInGame) return;
    HideEndScreen();
    Scenes().Unload(Scenes().Active());
    currentScene = currentGameSettings->sceneName;
    // This load is not held and bypasses LoadScene, so there is no loading bar or fade, and
    // onSceneLoaded is not raised to switch the soundtrack.
    Scenes().SetActive(Scenes().Load(currentScene));
    SetBackBtnOnClickEvent([this] { ReturnToMenu(); });
    backBtnObject->SetActive(true);
}

// A game started while the menu's gate or settings were open would have them over it, with a way to change
// the language under the game's feet.
void MainGameManager::CloseGrownUpAreas() {
    if (parentalLock->object().IsActive()) parentalLock->Close();
    settings->ClosePanel();
}

void MainGameManager::HideEndScreen() {
    dimmer->SetActive(false);
    RestartGameBtn->SetActive(false);
    ProfileStatsBtn->SetActive(false);
    gameTimeDisplay->Hide();
    gsm->Hide();
}

void MainGameManager::OnViewVisible() {
    // Ignored when no load is waiting for its activation.
    if (loadingScene) readyToActivateLoadedScene = true;
}

void MainGameManager::LoadScene(const std::string& sceneName, bool useLoadingBar) {
    prevScene = Scenes().Active();
    sceneToLoad = Scenes().Load(sceneName, World::Activation::Held);
    // Cleared before AwaitLoad starts, as that sets sceneLoaded without waiting a frame if the
    // scene is already far enough.
    readyToActivateLoadedScene = sceneLoaded = false;
    loadingScene = true;
    if (!useLoadingBar) StartRoutine(FillBarByTime());
    StartRoutine(AwaitLoad(useLoadingBar));
}

Routine MainGameManager::AwaitLoad(bool useLoadingBar) {
    for (bool isLoading = true; isLoading;) {
        isLoading = sceneToLoad->Progress() < Scene::HELD_PROGRESS;
        if (useLoadingBar) {
            // A held scene is ready at HELD_PROGRESS, so dividing by it lets the bar fill up.
            // Halfway there gives 0.5 and a slider 225 wide. The last pass still runs this block,
            // with isLoading false, and so hides the bar.
            loadingBar->SetProgress(sceneToLoad->Progress() / Scene::HELD_PROGRESS);
            loadingBar->SetToShow(isLoading);
            loadingBar->TriggerShowLoadingBar();
        }
        if (isLoading) co_await NextFrame{};
    }
    sceneLoaded = true;
    onSceneLoaded.Raise();
}

// The first load fills the bar against the time that the last start took.
Routine MainGameManager::FillBarByTime() {
    loadingBar->SetToShow(true);
    loadingBar->TriggerShowWithoutAnimation();
    // The frame time as a lower limit keeps a stored 0 from becoming the divisor. With 2 seconds
    // expected, the bar is half full after 1 and stays full from 2 until RevealMenu ends the loop.
    const float expected =
        std::max(Time::Delta(), Prefs().GetFloat(FIRST_LOAD_TIME_KEY, MAX_FIRST_LOAD_TIME));
    while (!isFirstLoadDone) {
        loadingBar->SetProgress(Clamp01((Time::Now() - firstLoadStartTime) / expected));
        co_await NextFrame{};
    }
}

Routine MainGameManager::ActivateLoadedScene() {
    co_await Seconds{ACTIVATION_DELAY};
    sceneToLoad->AllowActivation();
    // Only a fully loaded scene is made active; until then the previous one stays in charge.
    co_await Until{[this] { return sceneToLoad->IsLoaded(); }};
    Scenes().SetActive(*sceneToLoad);
    currentScene = sceneToLoad->name;

    const bool isMenu = currentScene == MENU_SCENE;
    if (isMenu) {
        RevealMenu();
    } else {
        TriggerAnimation(*defaultBackground);
        TriggerBackBtnEnabled();
    }
    BlockInputFor(blockTimeFadeout);
    // Reading the flag also clears it, so a scene is unloaded only for a load that asked for it.
    // The first load does not ask, which keeps the scene that was active before the menu.
    StartRoutine(UnloadPrevScene(std::exchange(unloadPrevScene, false) ? prevScene : nullptr,
                                 isMenu ? 0 : MENU_UNLOAD_DELAY));
}

void MainGameManager::RevealMenu() {
    // True only for the first menu of the run, whose loading time is stored as the expectation for
    // the next start.
    if (!std::exchange(isFirstLoadDone, true)) {
        Log::Info("The menu is on the screen");
        Prefs().SetFloat(FIRST_LOAD_TIME_KEY, Time::Now() - firstLoadStartTime);
        loadingBar->SetProgress(1);
        loadingBar->SetToShow(false);
        loadingBar->TriggerShowWithoutAnimation();
    }
    TriggerAnimation(*fader);
    clouds->SetActive(true);
    defaultBackground->object().SetActive(true);
}

// The scene is passed by value because a new load can change prevScene while this routine waits.
Routine MainGameManager::UnloadPrevScene(Ref<Scene> scene, float delay) {
    const float switched = Time::Now();  // What the new scene prefetches from here on is its own.
    if (delay > 0) co_await Seconds{delay};
    if (scene) Scenes().Unload(*scene);
    // Late enough that the new scene has taken hold of the pictures that it shows.
    co_await Seconds{RELEASE_DELAY};
    // Runs even when there was no scene to unload. After a game starts, it comes about 1.35
    // seconds after the switch.
    Assets::ReleaseUnused(switched);
}
