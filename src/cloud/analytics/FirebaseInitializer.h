#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

// Switches analytics on, once a run, and collects the push messages that arrive while the app runs.
class FirebaseInitializer final : public Component {
public:
    Event<> onInitialized;
    // The title and text of a push message, for whoever shows local notifications.
    Event<const std::string&, const std::string&> onNotification;

private:
    static constexpr float PUSH_CHECK_INTERVAL = 15 * 60;

    void OnFirstFrame() override;
    Routine Initialize();
    Routine CollectMessages();
};
