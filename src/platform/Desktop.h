#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Task.h"

enum class Permission { Microphone, Gallery, Notifications };
enum class PermissionAnswer { Granted, Denied, DeniedForGood };
enum class SystemSettings { Network, AppPermissions };

// What the share sheet offers: the sheet's own title, a subject for the messages that have one, and the
// text with its link.
struct ShareMessage {
    std::string title;
    std::string subject;
    std::string text;
    std::string url;

    // All of it, one part a line, for a place that takes plain text.
    std::string AsText() const;
};

struct DeviceInfo {
    std::string model;
    std::string type = "Desktop";
    std::string operatingSystem = "Linux";
};

// What the app asks of the system around it. No call blocks. Main thread only, except ReceiveLink.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void OpenLink(const std::string& url) = 0;
    virtual void OpenSystemSettings(SystemSettings page) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // Offers a message for sending on, and answers where it went; nothing when the user backed out.
    // A desktop has no share sheet, so it goes to the clipboard.
    virtual Task<std::optional<std::string>> Share(ShareMessage message);
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual DeviceInfo Device() const = 0;

    // Answers the number by which to remove it.
    virtual int ShowNotification(const std::string& title, const std::string& text) = 0;
    virtual void RemoveNotification(int id) = 0;
    virtual void RemoveAllNotifications() = 0;

    virtual bool HasPermission(Permission permission) const = 0;
    virtual Task<PermissionAnswer> RequestPermission(Permission permission) = 0;

    virtual std::filesystem::path PicturesFolder() const = 0;
    // Writes Pictures/<album>/<fileName>, or a numbered name when that is taken; nothing on failure.
    std::optional<std::filesystem::path> SaveToGallery(const std::string& album, const std::string& fileName,
                                                       std::string_view bytes) const;

    // Asks the system to hand links of this scheme to the app.
    virtual void RegisterLinkScheme(const std::string& scheme) = 0;
    // Queues a link that opened the app. Any thread may call it.
    void ReceiveLink(std::string url);
    // The oldest link not yet taken.
    virtual std::optional<std::string> TakeLink();
    // Whether a link waits to be taken.
    virtual bool HasLink();

private:
    std::mutex linksMutex;
    std::deque<std::string> links;
};
