#pragma once

#include "engine/Game.h"

// Shows push messages as the system's notifications, and paces the request for the permission to.
class LocalNotificationManagerAndroid final : public Component {
public:
    // It is time to explain the permission; whoever does calls AskForPermission once the user agrees.
    Event<> GetManagerInstanceOnInitialization;

    // Adds the manager with the panel that explains the permission.
    static LocalNotificationManagerAndroid& Build(Object& root);

    // Once a run, when the menu is ready.
    void AskForNotificationPermission();
    void AskForPermission();
    // Shows nothing without the permission.
    void SendFirebaseNotification(const std::string& title, const std::string& text);

private:
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
};
