/*
 * Takes a share from the panel through the parental gate to the platform's share call, and opens
 * the secret games once that call reports a target. The result is kept in the preferences, so the
 * static check works without an instance, and onShared tells the scene. Apart from that, Setup
 * reports a newcomer whose referrer carries the mark that GetStoreURL puts on shared links.
 */
#include "shell/sharing/AppSharingManager.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "engine/core/Runtime.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/gate/ParentalLockYear.h"
#include "framework/utils/OutsideLinks.h"
#include "localization/I18n.h"
#include "platform/Platform.h"
#include "shell/MainGameManager.h"

namespace {

constexpr const char* SHARED_KEY = "Shared";

void LogOnThisPlatform(const std::string& event, const std::string& parameter, const std::string& value) {
    FirebaseEventLogger::LogEvent(event + Platform::Current().desktop->Device().operatingSystem, parameter,
                                  value);
}

}  // namespace

// Registers itself for the current run; Instance dereferences that entry, so it may be called only
// after construction.
AppSharingManager::AppSharingManager(MainGameManager& gm) : gm(gm) {
    PerRun<Ref<AppSharingManager>>() = this;
}

AppSharingManager& AppSharingManager::Instance() {
    return *PerRun<Ref<AppSharingManager>>();
}

bool AppSharingManager::IsSecretGameOpen() {
    return Prefs().GetInt(SHARED_KEY) == 1;
}

std::string AppSharingManager::GetStoreURL() {
    // The parameter begins with an ampersand, so the address must already carry a query.
    return OutsideLinks::Address("SettingsStoreLinkAndroid") + REF_LINK_PARAMETER;
}

void AppSharingManager::OnCreated() {
    gm->rcm->onConfigInitialized.Add(this, &AppSharingManager::Setup);
}

// With no store to ask, whoever packages the app names the referrer in its settings.
void AppSharingManager::Setup() {
    // A setting of "referrer=AppSharing" is logged as "Referrer: referrer=AppSharing".
    const std::string referrer = "Referrer: " + Platform::Current().config.Get("installReferrer");
    if (referrer.find("AppSharing") == referrer.npos) return;
    FirebaseEventLogger::LogEvent("app_sharing_NewUserFromReferral", "newReferrer", referrer);
}

void AppSharingManager::ToggleSharePanel(bool active) {
    sharePanel->SetActive(active);
    LogOnThisPlatform("app_sharing_openSharePanel", "OpenShareView", "true");
}

void AppSharingManager::ShowLockScreen() {
    gm->parentalLock->Ask(this, [this] { Share(); });
}

Task<> AppSharingManager::Share() {
    LogOnThisPlatform("app_sharing_ShareButtonClicked", "ShareButtonPressed", "true");
    sharePanel->SetActive(false);
    const std::optional<std::string> target =
        co_await Platform::Current().desktop->Share({.title = I18n::GetText("SettingsShareTitle"),
                                                     .subject = I18n::GetText("SettingsShareSubject"),
                                                     .text = I18n::GetText("SettingsShareText"),
                                                     .url = GetStoreURL()});
    // Without a target no result is logged, and the games stay as they were.
    if (!target) co_return;
    LogOnThisPlatform("app_sharing_SharingResult", "shared", *target);
    // Stored before the event, so a listener that asks IsSecretGameOpen already gets true.
    Prefs().SetInt(SHARED_KEY, 1);
    onShared.Raise();
}

void AppSharingManager::CopyToClipboard() {
    Platform::Current().desktop->SetClipboard(GetStoreURL());
    onLinkCopied.Raise();
}
