/*
 * Builds the menu's panels and services, stores most of them in the game manager and connects
 * their events. The order matters: the profiles listen to the message board, and the printables to
 * the settings, so those must be built before them. The surveys and the update button look after
 * themselves once built, through the remote config or the menu's events.
 */
#include "shell/extras/ExtrasScene.h"

#include "framework/ChromeButton.h"
#include "localization/I18n.h"
#include "profiles/PlayerProfileManager.h"
#include "shell/extras/MenuPrintablesButton.h"
#include "shell/extras/MenuSurvey.h"
#include "shell/extras/Prompt.h"
#include "shell/extras/UpdateButton.h"
#include "shell/menu/MenuLockedGameOverlay.h"
#include "shell/menu/MenuManager.h"
#include "shell/settings/Settings.h"
#include "shell/suggestion/GameSuggestionManager.h"
#include "shell/tutorial/MessageBoardManager.h"

namespace {

// The survey sits on a holder that stays active, and just the prompt below it is shown and hidden.
// The component therefore keeps its subscriptions and counters going while nothing is on screen.
template <class Survey>
Survey& AddSurvey(Object& root, const std::string& name, std::string question) {
    auto& survey = root.AddChild(name + " holder", FILL).Add<Survey>();
    const Prompt prompt(survey.object(), name, I18n::GetText("SurveyTitle"), Picture("emoji/clipboard"),
                        std::move(question), I18n::GetText("SurveyAnswer"));
    survey.surveyOverlay = prompt.root;
    prompt.close.onClick.Add(&survey, &Survey::OnSurveyClose);
    prompt.accept.onClick.Add(&survey, &Survey::OnGoToSurvey);
    return survey;
}

void AddUpdateButton(Object& group) {
    auto& update = group.AddChild("update holder", FILL).Add<UpdateButton>();
    Button& button = Kit::RoundButton(update.object(), "update", Picture("ui/download"),
                                      Kit::Corner(Anchor::BOTTOM_LEFT), Palette::WORLD);
    button.onClick.Add(&update, &UpdateButton::DoUpdate);
    update.button = button.object();
    // Hidden until UpdateButton has both a newer version from the remote config and a place among
    // the buttons.
    update.button->SetActive(false);
}

// The profiles wait with their first view until the menu is ready and the board, if any, is closed.
void ConnectProfiles(MainGameManager& gm) {
    PlayerProfileManager& profiles = *gm.ppm;
    if (!gm.appSettings->profileLocaleSettings.hasPlayerProfiles) return;
    MenuManager::InitCompleted.Add(&profiles, &PlayerProfileManager::OnMenuInitCompleted);
    // Only the Estonian edition also opens the profile selection when the message board is closed.
    if (gm.appSettings->appLocale != AppLocale::Estonian) return;
    gm.mbm->messageBoardExitEvent.Add(&profiles, &PlayerProfileManager::OpenProfileSelectView);
}

}  // namespace

void AddMenuServices(Object& root, MainGameManager& gm) {
    gm.gameInfoOverlay = MenuLockedGameOverlay::Build(root);
    gm.gsm = BuildGameSuggestion(root);
    gm.mbm = MessageBoardManager::Build(root);
    gm.settings = BuildSettingsPanel(root);
    // gm.mm is looked up at the click, so it need not be set yet when this is built.
    gm.skipTutorial->onClick.Add(&gm, [&gm] { gm.mm->ExitTutorial(); });
    ConnectProfiles(gm);

    auto& printables = MenuPrintablesButton::Build(root, gm);
    gm.printablesButton = printables.object();
    gm.settings->printablesWanted.Add(&printables, [&printables] { printables.OpenPopup(false); });

    AddSurvey<MenuSurvey>(root, "Survey", I18n::GetText("SurveyText"));
    auto& found = AddSurvey<Menu::FoundKuvoMenuSurvey>(root, "FoundSurvey", I18n::GetText("SurveyFoundText"));
    MenuManager::InitCompleted.Add(&found, &Menu::FoundKuvoMenuSurvey::ShowSurvey);
    // A game can be loaded while the question is still open, and the overlay must not lie over it.
    gm.onGameLoad.Add(&found, [&found] { found.surveyOverlay->SetActive(false); });
    AddUpdateButton(*gm.leftButtons);
}
