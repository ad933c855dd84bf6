#pragma once

#include <map>

#include "engine/core/Worker.h"
#include "platform/Desktop.h"
#include "platform/FileDescriptor.h"

// The real desktop, through its freedesktop.org services. It has no permissions to ask for.
class LinuxDesktop final : public Desktop {
public:
    LinuxDesktop(std::filesystem::path dataFolder, std::vector<std::string> relaunchArguments);

    // The user's data folder for Kuvo.
    static std::filesystem::path DefaultDataFolder();
    // Hands a link to the app that already runs on this data folder; false when none does.
    static bool ForwardLink(const std::filesystem::path& dataFolder, const std::string& url);

    void OpenLink(const std::string& url) override;
    void OpenSystemSettings(SystemSettings page) override;
    void SetClipboard(const std::string& text) override;
    void KeepScreenAwake(bool awake) override;
    bool IsNetworkReachable() const override;
    DeviceInfo Device() const override;
    int ShowNotification(const std::string& title, const std::string& text) override;
    void RemoveNotification(int id) override;
    void RemoveAllNotifications() override;
    bool HasPermission(Permission) const override { return true; }
    Task<PermissionAnswer> RequestPermission(Permission) override { co_return PermissionAnswer::Granted; }
    std::filesystem::path PicturesFolder() const override;
    void RegisterLinkScheme(const std::string& scheme) override;
    std::optional<std::string> TakeLink() override;
    bool HasLink() override;

private:
    void Close(int id);

    std::vector<std::string> relaunchArguments;
    FileDescriptor linkPipe;
    int lastNotificationId = 0;
    std::map<int, unsigned> serviceIds;  // The notification service's numbers; only `errands` uses it.
    Worker errands;
};
