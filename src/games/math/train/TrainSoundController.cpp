/*
 * Holds one audio source of the shared sound manager from creation to destruction, and starts and
 * ends the sound by moving its volume. Both directions go through FadeTo and share one routine
 * handle, so a new fade takes the place of the running one.
 */
#include "games/math/train/TrainSoundController.h"

namespace Kuvo::Game::Train {
namespace {

constexpr float FADE_IN_TIME = 0.5f;
constexpr float FADE_OUT_TIME = 1;

}  // namespace

void TrainSoundController::OnCreated() {
    sm = MainSoundManager::Get();
    audioSource = sm->ReserveAudioSource();
    // Read before a fade touches the volume, since this is the level each fade-in climbs to.
    defaultAudioVolume = audioSource->volume;
    audioSource->Stop();
}

void TrainSoundController::OnDestroyed() {
    if (sm) sm->ReleaseAudioSource(audioSource);
}

void TrainSoundController::PlayTrainSound() {
    audioSource->clip = trainSound;
    audioSource->volume = 0;
    audioSource->Play();
    FadeTo(defaultAudioVolume, FADE_IN_TIME);
}

void TrainSoundController::StopTrainSound() {
    FadeTo(0, FADE_OUT_TIME);
}

void TrainSoundController::FadeTo(float volume, float seconds) {
    // Two fades on one volume would pull against each other, so the old one ends first.
    runningRoutine.Stop();
    runningRoutine = StartRoutine(
        Tween::To(Prop::Field(*audioSource, audioSource->volume), volume, seconds, Ease::Linear));
}

}  // namespace Kuvo::Game::Train
