/*
 * Plays the desktop from memory: calls are recorded in public fields, and the script's fields
 * decide the answers.
 */
#include "platform/ScriptedDesktop.h"

int ScriptedDesktop::ShowNotification(const std::string& title, const std::string& text) {
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // notification.
    return notifications.emplace_back(++lastNotificationId, title, text).id;
}

void ScriptedDesktop::RemoveNotification(int id) {
    std::erase_if(notifications, [id](const Notification& shown) { return shown.id == id; });
}

Task<PermissionAnswer> ScriptedDesktop::RequestPermission(Permission permission) {
    requestedPermissions.push_back(permission);
    if (HasPermission(permission)) co_return PermissionAnswer::Granted;
    co_await Until{[this, permission] { return answers.contains(permission); }};
    // Granting also makes HasPermission true from now on. The answer stays in the map, so asking
    // again after a denial does not wait.
    if (answers[permission] == PermissionAnswer::Granted) missingPermissions.erase(permission);
    co_return answers[permission];
}

Task<std::optional<std::string>> ScriptedDesktop::Share(ShareMessage message) {
    if (cancelsSharing) co_return std::nullopt;
    co_return co_await Desktop::Share(message);
}
