#pragma once

#include "engine/Game.h"

// Says the current instruction again, unless something is being said.
class AudioReplayButtonGeneric final : public Component {
public:
    AudioClip currentClip;

    void ReplayAudio();
    void ResetCooldown() { cooldown = false; }

private:
    void OnDisabled() override { ResetCooldown(); }

    bool cooldown = false;
};
