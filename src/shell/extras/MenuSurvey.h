#pragma once

#include "shell/MainGameManager.h"

// Asks for a grown-up's opinion at every tenth return to the menu, while a remote flag says so and
// until it has been answered or turned down four times.
class MenuSurvey : public Component {
public:
    Ref<Object> surveyOverlay;

    virtual void OnSurveyClose();
    // Leads out of the app, so it asks the gate first.
    void OnGoToSurvey();

protected:
    static constexpr int CLOSE_COUNT_THRESHOLD = 3;

    void OnFirstFrame() override;
    virtual void OpenSurvey();

    const Ref<MainGameManager> gm = MainGameManager::Instance;
    int surveyCloseCount = 0;

private:
    void OnDisabled() override { UpdatePlayerPrefs(); }
    void OnRemoteConfigLoaded();
    void OnMenuOpen();
    void UpdatePlayerPrefs() const;

    int menuOpenCount = 0;
    bool areCountersRead = false;
};

namespace Menu {

// Asks how Kuvo was found, at every fifth start of the app, with counters of its own.
class FoundKuvoMenuSurvey final : public MenuSurvey {
public:
    // To be called once in each run.
    void ShowSurvey();
    void OnSurveyClose() override;

private:
    void OnFirstFrame() override {}
    void OpenSurvey() override;
};

}  // namespace Menu
