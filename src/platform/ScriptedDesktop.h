#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/Desktop.h"

// A desktop for tests and kuvo-drive: it touches nothing outside the data folder, records what the
// app asked for and answers as it is told.
class ScriptedDesktop final : public Desktop, public Tracked {
public:
    struct Notification {
        int id;
        std::string title;
        std::string text;
    };

    explicit ScriptedDesktop(std::filesystem::path picturesFolder)
        : picturesFolder(std::move(picturesFolder)) {}

    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void OpenSystemSettings(SystemSettings page) override { openedSettings.push_back(page); }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    Task<std::optional<std::string>> Share(ShareMessage message) override;
    void KeepScreenAwake(bool awake) override { isScreenKeptAwake = awake; }
    bool IsNetworkReachable() const override { return isNetworkReachable; }
    DeviceInfo Device() const override { return {.model = "Scripted"}; }
    int ShowNotification(const std::string& title, const std::string& text) override;
    void RemoveNotification(int id) override;
    void RemoveAllNotifications() override { notifications.clear(); }
    bool HasPermission(Permission permission) const override {
        return !missingPermissions.contains(permission);
    }
    Task<PermissionAnswer> RequestPermission(Permission permission) override;
    std::filesystem::path PicturesFolder() const override { return picturesFolder; }
    void RegisterLinkScheme(const std::string& scheme) override { linkScheme = scheme; }

    // The script. A request for a missing permission waits until `answers` holds one for it.
    bool isNetworkReachable = true;
    bool cancelsSharing = false;
    std::set<Permission> missingPermissions;
    std::map<Permission, PermissionAnswer> answers;

    // The record.
    std::vector<std::string> openedLinks;
    std::vector<SystemSettings> openedSettings;
    std::vector<Permission> requestedPermissions;
    std::vector<Notification> notifications;
    std::string clipboard;
    std::string linkScheme;
    bool isScreenKeptAwake = false;

private:
    std::filesystem::path picturesFolder;
    int lastNotificationId = 0;
};
