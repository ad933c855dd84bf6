// The shell's start, end and chrome; its scene flow is in MainGameManagerFlow.cpp.
#include "shell/MainGameManager.h"

#include "framework/BackButton.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "platform/Platform.h"
#include "profiles/PlayerProfileManager.h"
#include "shell/IToggleableButton.h"
#include "shell/background/BackgroundChanger.h"
#include "shell/menu/MenuLockedGameOverlay.h"
#include "shell/review/InAppReviewManager.h"
#include "shell/sharing/AppSharingManager.h"
#include "shell/suggestion/GameSuggestionManager.h"

namespace {

// Decides for ToggleButtons whether a second slot of menu buttons is in play. In other languages
// slot 0 is the only one shown.
bool OffersSharing(AppLocaleLanguage language) {
    using enum AppLocaleLanguage;
    return language == Ukraine || language == Estonian || language == Latvia || language == Lithuania ||
           language == English;
}

}  // namespace

// The base is built before the members, so GameHost reads the settings while edition still owns
// them; only then does buildSettings take over. The edition must not be null.
MainGameManager::MainGameManager(std::unique_ptr<BuildSettings> edition)
    : GameHost(edition->appLocaleSettings), buildSettings(std::move(edition)) {
    Instance = this;
    SetCurrentLanguageSettings();
    // The event only tells of later changes, so the call above has to set the language for the
    // start.
    LocalizationService::Instance().LanguageWasChangedEvent.Add(this,
                                                                &MainGameManager::SetCurrentLanguageSettings);
    if (appSettings->appLocale == AppLocale::Estonian) {
        appSettings->profileLocaleSettings.hasAWSAuthenticationEnabled = true;
    }
}

void MainGameManager::SetCurrentLanguageSettings() {
    appSettings->GetCurrentLanguageSettings(LocaleHelper::GetCurrentAppLocaleLanguage(*appSettings));
}

void MainGameManager::OnFirstFrame() {
    // The logger gets callbacks instead of values, so an event carries the game that is current
    // when it asks.
    FirebaseEventLogger::OnGetCurrentGameName().Add(this, [this] { return GetCurrentGameName(); });
    FirebaseEventLogger::OnGetCurrentGameProductId().Add(this, [this] { return GetCurrentGameProductId(); });
    FirebaseEventLogger::OnGetAppSettings().Add(this, [this] { return appSettings; });
    // Set before LoadScene, because FillBarByTime measures from it.
    firstLoadStartTime = Time::Now();
    LoadScene(MENU_SCENE, false);
    // LoadScene clears this flag, so it is set afterwards. The fader already covers the screen at
    // the start, so there is no fade to wait for.
    readyToActivateLoadedScene = true;
    bc->SetMainSceneBackground();
    inAppReviewManager->StartInAppReview();
    // Kept so that SetDimmerDefaultColor can undo a changed transparency.
    dimmerDefaultColor = dimmer->Get<Shape>().color;
}

void MainGameManager::Update() {
    // The time only runs while input is blocked. With frames of 0.25 seconds, a block of 0.4 goes
    // to 0.15 and then to -0.1, and the second frame lifts it.
    if (inputBlocked && (blockFor -= Time::Delta()) <= 0) UnblockInput();
    if (loadingScene && sceneLoaded && readyToActivateLoadedScene) {
        // Cleared before the routine starts; the next frame would otherwise start a second
        // activation of the same scene.
        loadingScene = false;
        StartRoutine(ActivateLoadedScene());
    }
}

// Mirrors the two conditions on which Update acts, so a change to one needs the same change in the
// other. A load that has not yet reached sceneLoaded does not count as unrest.
bool MainGameManager::IsAtRest() const {
    return !inputBlocked && !(loadingScene && sceneLoaded && readyToActivateLoadedScene);
}

void MainGameManager::OnAppQuit() {
    Log::Info("Application ending after {:.1f} seconds", Time::Now());
}

void MainGameManager::BlockInputFor(float seconds) {
    blockObject->SetActive(true);
    inputBlocked = true;
    blockFor = seconds;
}

void MainGameManager::UnblockInput() {
    blockObject->SetActive(false);
    inputBlocked = false;
}

void MainGameManager::TriggerBackBtnEnabled() {
    backBtn->TriggerEnabled();
}

void MainGameManager::TriggerSettingsBtnEnabled() {
    settingsBtn->TriggerEnabled();
}

void MainGameManager::TriggerSkipTutorialBtnEnabled() {
    skipTutorial->TriggerEnabled();
}

void MainGameManager::TogglePrintablesButton(bool enable) {
    if (printablesButton) printablesButton->SetActive(enable);
}

void MainGameManager::ToggleButtons(bool show, Ref<Object> container) {
    const bool canUnlockBySharing = OffersSharing(appSettings->currentLanguageSettings->language) &&
                                    !AppSharingManager::IsSecretGameOpen();
    // Drawn anew on each call that shows the buttons, so the same menu can offer different ones
    // next time. If slot 1 comes up, buttons of slot 1 get true and those of slot 0 get false,
    // which also hides what an earlier call showed.
    const int slot = show && canUnlockBySharing ? Random::Range(0, 2) : 0;
    for (IToggleableButton* button : container->AllBelow<IToggleableButton>()) {
        button->ToggleButton(show && button->GetButtonMenuAppearFrequency() == slot);
    }
}

// Not under the child lock, because the statistics are a profile view.
void MainGameManager::ActivateProfileStatsBtn() {
    const bool wasRecorded =
        appSettings->profileLocaleSettings.hasDataCollectionEnabled && ppdm->HasActiveProfileData();
    ProfileStatsBtn->SetActive(wasRecorded && !ppm->isChildLockEnabled);
}

void MainGameManager::GoToMenuAndOpenProfileStats() {
    // Ends the game session before the statistics open. Outside a game it returns at once, and the
    // view opens all the same.
    ReturnToMenu();
    ppm->OpenStatsView();
}

void MainGameManager::OpenGameInfo(GameSettings* gameSettings) {
    profileButton->Get<Button>().interactable = false;
    gameInfoOverlay->Init(gameSettings);
}

void MainGameManager::SetDimmerTransparency(float value) {
    // Starts from the stored default and not from the present colour, so repeated calls do not
    // build on each other. The default is known only after OnFirstFrame.
    dimmer->Get<Shape>().color = dimmerDefaultColor.WithAlpha(value);
}

void MainGameManager::SetDimmerDefaultColor() {
    if (dimmer) dimmer->Get<Shape>().color = dimmerDefaultColor;
}

void MainGameManager::SetBackBtnColor(bool white) {
    white ? bc->SetBackBtnWhite() : bc->SetBackBtnGray();
}

void MainGameManager::ShowGameSuggestion(int wrongAnswerCounter) {
    gsm->ShowGameSuggestion(wrongAnswerCounter);
}

Kuvo::Profile::ProfilePtr MainGameManager::ActiveProfile() const {
    // Null means either that there is no profile manager or that no profile is active.
    return ppm ? ppm->context.activeProfile : nullptr;
}

std::string MainGameManager::GetCurrentGameName() const {
    // The menu has no game settings, so the scene's name stands in. After ReturnToMenu that is
    // still the game's scene until the menu is activated.
    return currentGameSettings ? currentGameSettings->gameName : currentScene;
}

std::string MainGameManager::GetCurrentGameProductId() const {
    return currentGameSettings ? currentGameSettings->productId : currentScene;
}
