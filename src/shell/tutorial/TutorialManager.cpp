#include "shell/tutorial/TutorialManager.h"

#include "platform/Platform.h"
#include "shell/menu/MenuManager.h"
#include "shell/tutorial/MessageBoardManager.h"

namespace {

constexpr const char* TUTORIAL_KEY = "Tutorial";

}  // namespace

void TutorialManager::SetTutorial() {
    if (Prefs().HasKey(TUTORIAL_KEY)) return OnTutorialExit.Raise();
    // At once, so that an interrupted tutorial is not shown again.
    Prefs().SetInt(TUTORIAL_KEY, 1);
    gm->mbm->isMessageBoardDisabled = true;
    Show(true);
    gm->sm->PlaySpeech(gm->appSettings->tutorialLocaleSettings.tutorialClip);
}

void TutorialManager::ExitTutorial() {
    gm->sm->speechAudioSource->Stop();
    gm->currentMenuViewIndex = MenuManager::START;
    Show(false);
    OnTutorialExit.Raise();
}

void TutorialManager::Show(bool show) {
    showTutorial = show;
    tutorialContainer->SetActive(show);
    tutorialBackground->SetActive(show);
    mm->viewsContainer->SetActive(!show);
    gm->TriggerSkipTutorialBtnEnabled();
    gm->TogglePrintablesButton(!show);
    for (const Ref<Object>& chrome :
         {gm->menuSelectedLanguageLabel, gm->leftBtnContainer, gm->settingsButton})
        chrome->SetActive(!show);
    gm->profileButton->SetActive(!show && gm->appSettings->profileLocaleSettings.hasPlayerProfiles);
}
