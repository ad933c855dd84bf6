/*
 * Shows the update button when the remote config names a higher version than the app's, and opens
 * the store link once the parental lock is passed. Visibility depends on two things that can
 * change in either order: the version check, kept in showUpdateButton, and the place in the menu,
 * kept in isInSlot. ToggleButton combines them.
 */
#include "shell/extras/UpdateButton.h"

#include <charconv>

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/gate/ParentalLockYear.h"
#include "framework/utils/OutsideLinks.h"
#include "shell/MainGameManager.h"

namespace {

// Empty for what is no version.
std::vector<unsigned> Parts(std::string_view version) {
    // "1.12.3" gives 1, 12 and 3: each read stops at a point, which the loop's step then skips.
    // "1.", "1.2b", a lone "5" and a number too big for unsigned all give an empty list.
    std::vector<unsigned> parts;
    for (const char *next = version.data(), *end = next + version.size();; ++next) {
        const auto read = std::from_chars(next, end, parts.emplace_back());
        next = read.ptr;
        if (read.ec != std::errc() || (next != end && *next != '.')) return {};
        if (next == end) return parts.size() >= 2 && parts.size() <= 4 ? parts : std::vector<unsigned>();
    }
}

}  // namespace

bool UpdateButton::IsHigher(std::string_view version, std::string_view than) {
    // Vectors compare number by number, so 1.10 is higher than 1.9, and 1.2.0 is higher than 1.2
    // because it is longer. An empty list is never higher than another.
    return Parts(version) > Parts(than);
}

void UpdateButton::OnCreated() {
    MainGameManager::Instance->rcm->Subscribe(this, &UpdateButton::UpdateButtonStatus);
}

void UpdateButton::UpdateButtonStatus() {
    using enum FirebaseRemoteConfigKeys;
    const std::string& appVersion = MainGameManager::Instance->appSettings->bundleVersion;
    const std::string buttonVersion =
        FirebaseRemoteConfigManager::GetValue(update_button_version_android).StringValue;
    const std::string messageVersion =
        FirebaseRemoteConfigManager::GetValue(update_message_version_android).StringValue;
    showUpdateButton = IsHigher(buttonVersion, appVersion);
    Log::Info("Application Version : {}", appVersion);
    Log::Info("Server updateButtonVersion : {}", buttonVersion);
    Log::Info("Server updateMessageVersion : {}", messageVersion);
    Log::Info("Remote config show update button {}", showUpdateButton ? "True" : "False");
    // The message version is only logged here and does not affect the button.
    Log::Info("Remote config show update message {}",
              IsHigher(messageVersion, appVersion) ? "True" : "False");
    // Applies the last wanted state again, now with the new result of the check.
    ToggleButton(isInSlot);
}

void UpdateButton::ToggleButton(bool show) {
    isInSlot = show;
    button->SetActive(show && showUpdateButton);
}

void UpdateButton::DoUpdate() {
    MainGameManager::Instance->parentalLock->Ask(this, [this] { OnConfirm(); });
    // Logged for each tap, whether or not the lock is passed. The confirmation has its own entry
    // in OnConfirm.
    FirebaseEventLogger::LogButtonPress("update_app_button");
}

void UpdateButton::OnConfirm() {
    FirebaseEventLogger::LogButtonPress("update_app_button_confirm");
    OutsideLinks::Open("SettingsStoreLinkAndroid");
    Log::Info("opening url {}", OutsideLinks::Address("SettingsStoreLinkAndroid"));
}
