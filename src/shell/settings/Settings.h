#pragma once

#include "engine/ui/Toggle.h"
#include "shell/MainGameManager.h"

// The grown-ups' panel behind the gate: eight stored switches, applied at every start, and links.
class Settings final : public Component {
public:
    static constexpr std::array keys = {
        "music",     "sound",           "connectivity",   "slow_speech",
        "game_time", "game_suggestion", "screen_timeout", "profile_childlock"};

    Ref<Object> panel;
    Ref<Object> agreementsView;
    std::map<std::string, Ref<Toggle>> rows;
    Event<> musicDisableFunctions;
    Event<> printablesWanted;

    void OpenSettings();
    // Opens the panel, or closes it.
    void TriggerSettings();
    void ClosePanel() { panel->SetActive(false); }
    void ToggleSetting(const std::string& key);
    static bool SettingToBool(const std::string& key);

    void Rate();
    void Share();
    void Contact();
    void OnChooseLanguage();
    void ToggleAgreementsPopup(bool show) { agreementsView->SetActive(show); }

private:
    void OnCreated() override;
    void OnAppPause(bool paused) override { couldOpenFbApp |= paused; }

    void CheckSettings();
    void ToggleSettingFunction(const std::string& key, bool enabled);
    void ToggleMusic(bool enabled);
    void ToggleConnectivity();
    Routine OpenFacebook();

    const Ref<MainGameManager> gm = MainGameManager::Instance;
    bool areSettingsInitiated = false;
    bool isRemoteConfigInitialized = false;
    bool couldOpenFbApp = true;
};

// Builds the panel, hidden, with the buttons that the edition has.
Settings& BuildSettingsPanel(Object& root);
