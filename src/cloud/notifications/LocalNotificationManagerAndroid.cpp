/*
 * Paces the request for the notification permission and shows push messages once it is given.
 * AskForNotificationPermission counts the starts and raises an event on some of them; the panel
 * that Build adds answers the event, and its button leads to the system's own request.
 */
#include "cloud/notifications/LocalNotificationManagerAndroid.h"

#include "framework/kit/Notice.h"
#include "platform/Platform.h"

namespace {

constexpr int PANEL_ORDER = 80;

Desktop& System() {
    return *Platform::Current().desktop;
}

// The 3rd and the 6th start, and then every 15th.
bool IsTimeToAsk(int count) {
    // Starts 3, 6, 15 and 30 pass; 9 and 12 do not, because the multiples of three stop counting
    // at 7.
    return (count % 3 == 0 && count < 7) || count % 15 == 0;
}

}  // namespace

LocalNotificationManagerAndroid& LocalNotificationManagerAndroid::Build(Object& root) {
    Object& holder = root.AddChild("notifications", {.stretch = {1, 1}, .order = PANEL_ORDER});
    auto& manager = holder.Add<LocalNotificationManagerAndroid>();
    const Kit::Notice panel = Kit::AddNotice(holder, "Notifications", Picture("emoji/bell"),
                                             "NotificationsText", "NotificationsAllow");
    // The event only shows the panel. The system is asked when the user presses the button, and
    // the panel then closes without waiting for the answer.
    manager.GetManagerInstanceOnInitialization.Add([&root = panel.root] { root.SetActive(true); });
    panel.confirm->onClick.Add(&manager, [&manager, &root = panel.root] {
        manager.AskForPermission();
        root.SetActive(false);
    });
    return manager;
}

void LocalNotificationManagerAndroid::OnFirstFrame() {
    Log::Info("Instantiated Android local notification manager on MainGameManager object");
}

void LocalNotificationManagerAndroid::AskForNotificationPermission() {
    // This comes before the count, so starts with the permission already given do not move it on.
    if (System().HasPermission(Permission::Notifications)) return;
    if (IsTimeToAsk(Prefs().Increment("appOpensCount"))) GetManagerInstanceOnInitialization.Raise();
}

void LocalNotificationManagerAndroid::AskForPermission() {
    Log::Info("Ask for notifications permission");
    System().RequestPermission(Permission::Notifications);
}

void LocalNotificationManagerAndroid::SendFirebaseNotification(const std::string& title,
                                                               const std::string& text) {
    if (System().HasPermission(Permission::Notifications)) System().ShowNotification(title, text);
}

// The desktop does not tell which notification brought the user back, so they all go.
void LocalNotificationManagerAndroid::OnAppPause(bool paused) {
    if (!paused) System().RemoveAllNotifications();
}
