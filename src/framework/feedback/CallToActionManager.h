#pragma once

#include "engine/Game.h"

// The lines with which Kuvo sends a child off to do something after a game that has none of its own.
class CallToActionManager final : public Component {
public:
    int timeTillNextSound = 0;  // Counts down with every call to action spoken.
    std::vector<AudioClip> callToActionSounds;
    AudioClip nextSound;

    void SetNextSound() { nextSound = Random::Pick(callToActionSounds); }
};
