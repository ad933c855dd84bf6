#pragma once

#include "engine/Game.h"
#include "framework/MainSoundManager.h"

namespace Kuvo::Game::Train {

// Fades the engine's sound in and out, on an effect source that it keeps for as long as it lives.
class TrainSoundController final : public Component {
public:
    AudioClip trainSound;

    void PlayTrainSound();
    void StopTrainSound();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void FadeTo(float volume, float seconds);

    Ref<MainSoundManager> sm;
    Ref<AudioSource> audioSource;
    float defaultAudioVolume = 1;
    RoutineHandle runningRoutine;
};

}  // namespace Kuvo::Game::Train
