#pragma once

#include "engine/assets/AudioClip.h"
#include "framework/GameManager.h"

// Has the animator of its first child give one thumbs-up after a number of rounds, in a pause of speech.
class KuvoThumbsUp final : public Component {
public:
    Ref<GameSceneManager> gm;
    std::vector<AudioClip> kuvoThumbsUpClips;
    int roundsNeeded = 10;

    void RegisterRound();
    bool GetToShow() const { return toShow; }

private:
    static constexpr float audioPlayDelay = 0.8f;
    static constexpr float pauseTimeBefore = 0;

    void Update() override;
    void FollowUp();

    bool toShow = false;
    int roundCounter = 0;
    float currentPauseTimeBefore = 0;
};
