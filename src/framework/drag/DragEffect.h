#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/draw/ParticleSystem.h"

namespace Kuvo {

// Particles and a repeating sound that go along with something being dragged.
class DragEffect final : public Component {
public:
    AudioClip clip;
    std::vector<Ref<ParticleSystem>> particleSystems;  // Each on a child object.
    float fadeSpeed = 2;                               // Steps in which full volume fades.

    // Does nothing when already running or without a clip.
    void Enable();
    void Disable();

private:
    void OnCreated() override { ShowParticles(false); }
    void OnDestroyed() override;

    void PlaySound();
    Routine FadeOut();
    void ShowParticles(bool show);

    bool isEnabled = false;
    Ref<AudioSource> audioSource;
    float initialAudioSourceVol = 1;
};

}  // namespace Kuvo
