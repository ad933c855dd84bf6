/*
 * Makes the shell of the current run findable through Current() and tells LocaleHelper its
 * edition.
 */
#include "framework/GameHost.h"

#include "engine/core/Runtime.h"
#include "framework/BackButton.h"
#include "localization/LocaleHelper.h"

namespace {

struct RunningHost {
    Ref<GameHost> host;
};

}  // namespace

Ref<GameHost> GameHost::Current() {
    return PerRun<RunningHost>().host;
}

GameHost::GameHost(AppLocaleSettings& edition) : appSettings(&edition) {
    // Runs before the derived shell's own members and constructor body, which can therefore
    // already use Current().
    PerRun<RunningHost>().host = this;
    LocaleHelper::SetRunningEdition(appSettings);
}

void GameHost::SetBackBtnOnClickEvent(std::function<void()> action) {
    backBtn->SetOnClickEvent(std::move(action));
}
