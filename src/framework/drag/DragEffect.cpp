/*
 * Loops a sound and shows particles while enabled, then fades the sound out before hiding the
 * particles. The audio source is reserved at the first play, reused for later ones and released on
 * destruction.
 */
#include "framework/drag/DragEffect.h"

#include "framework/MainSoundManager.h"

namespace Kuvo {
namespace {

constexpr float FADE_STEP_TIME = 0.1f;

}  // namespace

void DragEffect::OnDestroyed() {
    MainSoundManager::Get().ReleaseAudioSource(audioSource);
}

void DragEffect::Enable() {
    // DragAndDrop calls this on each hold event, so repeated calls must not restart the sound.
    if (isEnabled || !clip) return;
    isEnabled = true;
    if (audioSource) {
        audioSource->Stop();
        audioSource->volume = initialAudioSourceVol;
    }
    // Stops a fade still running from the last Disable, which would otherwise silence the sound
    // and hide the particles.
    StopAllRoutines();
    ShowParticles(true);
    Every(0, clip.Length(), [this] { PlaySound(); });
}

void DragEffect::PlaySound() {
    if (audioSource) return audioSource->PlayOneShot(clip);
    audioSource = MainSoundManager::Get().PlaySoundEffectAndReserveAudioSource(clip);
    // Remembered because the fade lowers the volume, and the next play needs it back.
    initialAudioSourceVol = audioSource->volume;
}

void DragEffect::Disable() {
    isEnabled = false;
    StopAllRoutines();
    StartRoutine(FadeOut());
}

Routine DragEffect::FadeOut() {
    while (audioSource && audioSource->volume > 0) {
        audioSource->volume = std::max(0.0f, audioSource->volume - 1 / fadeSpeed);
        co_await Seconds{FADE_STEP_TIME};
    }
    if (audioSource) {
        audioSource->Stop();
        audioSource->volume = initialAudioSourceVol;
    }
    ShowParticles(false);
}

void DragEffect::ShowParticles(bool show) {
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        particles->object().SetActive(show);
        if (show) particles->Play();
    }
}

}  // namespace Kuvo
