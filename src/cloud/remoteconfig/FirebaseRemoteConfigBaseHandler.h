#pragma once

#include <vector>

#include "cloud/remoteconfig/FirebaseRemoteConfigKeys.h"
#include "engine/scene/Object.h"

// Shows some objects and hides others once a remote flag is on. While it is off they stay as built.
class FirebaseRemoteConfigBaseHandler final : public Component {
public:
    std::vector<Ref<Object>> objectsToDisable;
    std::vector<Ref<Object>> objectsToEnable;
    FirebaseRemoteConfigKeys remoteConfigKey = FirebaseRemoteConfigKeys::show_kuvo_christmas_hat;

private:
    void OnFirstFrame() override;
    void OnRemoteConfigLoaded();
};
