#pragma once

#include "engine/draw/ParticleSystem.h"
#include "framework/MainSoundManager.h"

// A burst of stars, with a sound if it has one.
class StarsCelebration final : public Component {
public:
    Ref<ParticleSystem> stars;
    AudioClip clip;
    Ref<AudioSource> audioSource;  // Without one the sound service plays the clip.
    float stopDelay = 0.1f;

    void ShowStars() {
        stars->Play();
        if (audioSource) {
            audioSource->PlayOneShot(clip);
        } else {
            MainSoundManager::Get().PlaySoundEffect(clip);
        }
        After(stopDelay, [this] { stars->Stop(); });
    }
};
