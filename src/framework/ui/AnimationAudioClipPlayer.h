#pragma once

#include "framework/MainSoundManager.h"

// Starts and stops sounds for an animation's events.
class AnimationAudioClipPlayer final : public Component {
public:
    static constexpr float FADE_OUT_TIME = 0.5f;

    Ref<AudioSource> audioSource;

    void PlayAudioClip(const AudioClip& clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
    void PlayAudioClipOneShot(const AudioClip& clip) { audioSource->PlayOneShot(clip); }
    // Takes a source from the sound service's pool in place of `audioSource`.
    void PlayMainSoundManagerEffect(const AudioClip& clip) {
        ReleaseReserved();
        audioSource = reserved = sm->PlaySoundEffectAndReserveAudioSource(clip);
    }
    void StopAudioClip() { audioSource->Stop(); }
    void FadeOutAudioClip() { sm->FadeAudio(audioSource, FADE_OUT_TIME, 0); }

private:
    void OnDestroyed() override { ReleaseReserved(); }
    void ReleaseReserved() {
        if (sm && reserved) sm->ReleaseAudioSource(std::exchange(reserved, nullptr));
    }

    const Ref<MainSoundManager> sm = MainSoundManager::Get();
    Ref<AudioSource> reserved;
};
