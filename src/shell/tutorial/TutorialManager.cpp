/*
 * Runs the tutorial on the first start and swaps it with the menu. SetTutorial either opens it or,
 * if the stored key exists, raises OnTutorialExit at once, so listeners must be added before and
 * get the event both ways. Show turns the tutorial and the menu's parts in opposite directions.
 */
#include "shell/tutorial/TutorialManager.h"

#include "engine/core/Runtime.h"
#include "localization/LocaleHelper.h"
#include "platform/Platform.h"
#include "shell/menu/MenuManager.h"
#include "shell/tutorial/MessageBoardManager.h"

namespace {

constexpr const char* TUTORIAL_KEY = "Tutorial";

struct Notes {
    bool areIndian = false;
};

}  // namespace

void TutorialManager::SetTutorial() {
    if (Prefs().HasKey(TUTORIAL_KEY)) return OnTutorialExit.Raise();
    // At once, so that an interrupted tutorial is not shown again.
    Prefs().SetInt(TUTORIAL_KEY, 1);
    // Has to be set before SetMessageBoard runs, so that the news doesn't open during the
    // tutorial.
    gm->mbm->isMessageBoardDisabled = true;
    if (LocaleHelper::IsIndian(*gm->appSettings)) SwitchNotes();
    Show(true);
    gm->sm->PlaySpeech(gm->appSettings->tutorialLocaleSettings.tutorialClip);
}

void TutorialManager::SwitchNotes() {
    // Kept for the run; pictures asked for before this call are the general ones.
    PerRun<Notes>().areIndian = true;
}

std::array<Picture, 2> TutorialManager::NotePictures() {
    if (PerRun<Notes>().areIndian) return {Picture("menu/note1_india"), Picture("menu/note2_india")};
    return {Picture("menu/note1"), Picture("menu/note2")};
}

void TutorialManager::ExitTutorial() {
    gm->sm->speechAudioSource->Stop();
    // Chosen before Show makes the menu views active again.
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
    // Hidden in any edition on the way in; on the way out, Poland for example doesn't get it back
    // here.
    if (show || ShowsProfilesAfterTutorial(*gm->appSettings)) gm->profileButton->SetActive(!show);
}

// Where the profiles are part of the first start; elsewhere the button waits for a later menu.
bool TutorialManager::ShowsProfilesAfterTutorial(const AppLocaleSettings& edition) {
    using enum AppLocale;
    constexpr AppLocale EDITIONS[] = {Estonian, Sweden, Denmark, Latvia, Lithuania, Ukraine};
    return edition.profileLocaleSettings.hasPlayerProfiles && std::ranges::count(EDITIONS, edition.appLocale);
}
