/*
 * Applies the saved settings at the start, switches them on request, and handles the links for
 * rating, sharing and contact. CheckSettings and ToggleSetting both hand a key and its value to
 * ToggleSettingFunction, which brings the row up to date and passes the effect on to sound,
 * platform or profiles. The preferences hold the lasting value as 0 or 1.
 */
#include "shell/settings/Settings.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/gate/ParentalLockYear.h"
#include "framework/utils/OutsideLinks.h"
#include "localization/I18n.h"
#include "platform/Platform.h"
#include "profiles/PlayerProfileManager.h"
#include "shell/language/UILanguageSelector.h"
#include "shell/suggestion/GameSuggestionManager.h"

using FirebaseEventLogger::LogButtonPress;

namespace {

constexpr float SOCIAL_APP_PATIENCE = 1;

// Slow speech and the profiles' child lock start switched off, the rest on.
int DefaultOf(std::string_view key) {
    return key == "slow_speech" || key == "profile_childlock" ? 0 : 1;
}

}  // namespace

void Settings::OnCreated() {
    gm->rcm->onConfigInitialized.Add(this, [this] { isRemoteConfigInitialized = true; });
    CheckSettings();
}

void Settings::CheckSettings() {
    for (const std::string key : keys) {
        if (!Prefs().HasKey(key)) {
            Log::Info("setting wasnt found: {}", key);
            Prefs().SetInt(key, DefaultOf(key));
        }
        ToggleSettingFunction(key, SettingToBool(key));
    }
    // Set only after the loop: while it is false, ToggleConnectivity returns at once, so applying
    // the saved value at the start does not open the system's network settings.
    areSettingsInitiated = true;
}

bool Settings::SettingToBool(const std::string& key) {
    return Prefs().GetInt(key) == 1;
}

void Settings::OpenSettings() {
    if (isRemoteConfigInitialized) gm->rcm->FetchRemoteConfigAsync();
    gm->parentalLock->Ask(this, [this] { TriggerSettings(); });
}

void Settings::TriggerSettings() {
    LogButtonPress("open_close_settings");
    panel->SetActive(!panel->IsActive());
}

void Settings::ToggleSetting(const std::string& key) {
    // CheckSettings has stored a value for each of the keys, so a key without one is not a known
    // setting.
    if (!Prefs().HasKey(key)) return;
    LogButtonPress(key + "_setting_button");
    Prefs().SetInt(key, SettingToBool(key) ? 0 : 1);
    ToggleSettingFunction(key, SettingToBool(key));
}

void Settings::ToggleSettingFunction(const std::string& key, bool enabled) {
    // The test comes first because [] would add an empty entry for a key that has no row.
    if (rows.contains(key)) rows[key]->SetOnSilently(enabled);
    if (key == "music") {
        ToggleMusic(enabled);
    } else if (key == "sound") {
        Audio().masterVolume = enabled ? 1 : 0;
    } else if (key == "connectivity") {
        ToggleConnectivity();
    } else if (key == "slow_speech") {
        gm->sm->ToggleSlowSpeechSpeed(enabled);
    } else if (key == "game_suggestion") {
        gm->gsm->object().SetActive(enabled);
    } else if (key == "screen_timeout") {
        // The value is turned round: with the timeout on, the screen is not kept awake.
        Platform::Current().desktop->KeepScreenAwake(!enabled);
    } else if (key == "profile_childlock") {
        gm->ppm->isChildLockEnabled = enabled;
    } else if (key != "game_time") {  // The time display reads that one itself.
        Log::Info("No such setting found: {}", key);
    }
}

void Settings::ToggleMusic(bool enabled) {
    if (enabled) return gm->sm->ResumeMusic();
    gm->sm->PauseMusic();
    // Raised at the start too when music is saved as off, since CheckSettings comes through here.
    musicDisableFunctions.Raise();
}

void Settings::ToggleConnectivity() {
    if (!areSettingsInitiated) return;
    LogButtonPress("internet_setting_button");
    Platform::Current().desktop->OpenSystemSettings(SystemSettings::Network);
}

void Settings::Rate() {
    LogButtonPress("rate_button");
    OutsideLinks::Open("SettingsStoreLinkAndroid");
}

void Settings::Share() {
    LogButtonPress("share_button");
    Platform::Current().desktop->Share({.title = I18n::GetText("SettingsShareTitle"),
                                        .subject = I18n::GetText("SettingsShareSubject"),
                                        .text = I18n::GetText("SettingsShareText"),
                                        .url = OutsideLinks::Address("SettingsStoreLinkAndroid")});
}

void Settings::Contact() {
    LogButtonPress("contact_button");
    if (gm->appSettings->appLocale != AppLocale::Estonian) return OutsideLinks::Open("SettingsContactLink");
    StartRoutine(OpenFacebook());
}

// If no other app has come to the front within a second, the page is opened in the browser.
Routine Settings::OpenFacebook() {
    // Cleared before the app's link is opened, so that a result left from an earlier call cannot
    // keep the browser page from opening.
    couldOpenFbApp = false;
    OutsideLinks::Open("fbAppURL", "fb://page/0");
    co_await Seconds{SOCIAL_APP_PATIENCE};
    if (!couldOpenFbApp) OutsideLinks::Open("fbBrowserURL", "https://social.example.com/kuvo");
}

void Settings::OnChooseLanguage() {
    // TriggerSettings flips the panel, so this closes it on condition that it is open.
    TriggerSettings();
    UILanguageSelector::open.Raise();
}
