/*
 * Decides when the two surveys appear and stores how often they were closed. MenuSurvey waits for
 * its remote flag, then counts returns to the menu. FoundKuvoMenuSurvey skips that path and is
 * driven by ShowSurvey alone. Both share OnGoToSurvey, which asks the parental lock and then calls
 * the OpenSurvey of the survey in question.
 */
#include "shell/extras/MenuSurvey.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/gate/ParentalLockYear.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/Platform.h"

namespace {

constexpr const char* PLAYER_MENU_SURVEY_CLOSE_COUNT_KEY = "PlayerMenuSurveyCloseCount";
constexpr const char* PLAYER_MENU_OPEN_COUNT_KEY = "PlayerMenuOpenCount";
constexpr int MENU_OPEN_COUNT_THRESHOLD = 10;

constexpr const char* FOUND_CLOSE_COUNT_KEY = "KuvoPlayerMenuSurveyCloseCount";
constexpr const char* GAME_OPEN_COUNT_KEY = "KuvoGameOpenCount";
constexpr int SHOW_SURVEY_EVERY_N_GAME_OPEN = 5;

}  // namespace

void MenuSurvey::OnFirstFrame() {
    gm->rcm->Subscribe(this, &MenuSurvey::OnRemoteConfigLoaded);
}

void MenuSurvey::OnRemoteConfigLoaded() {
    if (!FirebaseRemoteConfigManager::GetValue(FirebaseRemoteConfigKeys::show_settings_survey_button)
             .BooleanValue())
        return;
    // The config can report more than once. Reading again would throw away counts not yet stored.
    if (std::exchange(areCountersRead, true)) return;
    surveyCloseCount = Prefs().GetInt(PLAYER_MENU_SURVEY_CLOSE_COUNT_KEY);
    menuOpenCount = Prefs().GetInt(PLAYER_MENU_OPEN_COUNT_KEY);
    gm->onMenuLoad.AddOnce(this, &MenuSurvey::OnMenuOpen);
}

void MenuSurvey::OnMenuOpen() {
    // After the fourth closing the count is 4, above the threshold of 3, and the returns are no
    // longer counted. Otherwise a count of 9 becomes 10 here and the survey is shown.
    if (surveyCloseCount > CLOSE_COUNT_THRESHOLD || ++menuOpenCount < MENU_OPEN_COUNT_THRESHOLD) return;
    menuOpenCount = 0;
    surveyOverlay->SetActive(true);
    UpdatePlayerPrefs();
}

void MenuSurvey::OnSurveyClose() {
    surveyOverlay->SetActive(false);
    ++surveyCloseCount;
    menuOpenCount = 0;
    UpdatePlayerPrefs();
}

void MenuSurvey::OnGoToSurvey() {
    gm->parentalLock->Ask(this, [this] {
        surveyOverlay->SetActive(false);
        // Puts the count where four closings would have put it, so an answered survey does not
        // come back. OpenSurvey has to follow, as it stores the count.
        surveyCloseCount = CLOSE_COUNT_THRESHOLD + 1;
        OpenSurvey();
    });
}

void MenuSurvey::OpenSurvey() {
    UpdatePlayerPrefs();
    OutsideLinks::Open("MenuSurvey", "https://survey.example.com/kuvo");
}

// Counters that were never read would overwrite the stored ones with zeroes.
void MenuSurvey::UpdatePlayerPrefs() const {
    // In FoundKuvoMenuSurvey this stays false, because its empty OnFirstFrame never subscribes, so
    // it leaves MenuSurvey's keys alone when disabled.
    if (!areCountersRead) return;
    Prefs().SetInt(PLAYER_MENU_SURVEY_CLOSE_COUNT_KEY, surveyCloseCount);
    Prefs().SetInt(PLAYER_MENU_OPEN_COUNT_KEY, menuOpenCount);
}

namespace Menu {

void FoundKuvoMenuSurvey::ShowSurvey() {
    surveyCloseCount = Prefs().GetInt(FOUND_CLOSE_COUNT_KEY);
    const int gameOpenCount = Prefs().Increment(GAME_OPEN_COUNT_KEY);
    Prefs().SetInt(FOUND_CLOSE_COUNT_KEY, surveyCloseCount);
    // Shown at counts 5, 10, 15 and so on, until it has been closed three times.
    surveyOverlay->SetActive(surveyCloseCount < CLOSE_COUNT_THRESHOLD &&
                             gameOpenCount % SHOW_SURVEY_EVERY_N_GAME_OPEN == 0);
}

void FoundKuvoMenuSurvey::OnSurveyClose() {
    surveyOverlay->SetActive(false);
    Prefs().SetInt(FOUND_CLOSE_COUNT_KEY, ++surveyCloseCount);
}

void FoundKuvoMenuSurvey::OpenSurvey() {
    // OnGoToSurvey has just set the count to 4, which fails the check in ShowSurvey from now on.
    Prefs().SetInt(FOUND_CLOSE_COUNT_KEY, surveyCloseCount);
    const std::string link =
        OutsideLinks::Address("FoundKuvoSurvey", "https://survey.example.com/found-kuvo");
    FirebaseEventLogger::LogEvent("Survey", "OpenSurvey", link);
    Platform::Current().desktop->OpenLink(link);
}

}  // namespace Menu
