#pragma once

#include "cloud/remoteconfig/FirebaseRemoteConfigKeys.h"
#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"

// Gives the menu another soundtrack once a remote flag is on.
class FirebaseRemoteConfigAudioHandler final : public Component {
public:
    AudioClip clip;
    FirebaseRemoteConfigKeys remoteConfigKey = FirebaseRemoteConfigKeys::use_winter_soundtrack_2023;

private:
    void OnFirstFrame() override;
    void OnRemoteConfigLoaded();
};
