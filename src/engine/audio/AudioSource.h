#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

// Plays clips for an object, and falls silent with it. Changing a field changes what is playing.
class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;  // Pace and pitch together.
    float tempo = 1;  // Pace alone.
    bool loop = false;
    bool mute = false;
    std::shared_ptr<AudioEffect> effect;

    explicit AudioSource(AudioClip clip = {}) : clip(std::move(clip)) {}

    // Plays `clip` from its start. A hidden or disabled source plays nothing.
    void Play();
    // Plays a clip on top of whatever is playing.
    void PlayOneShot(const AudioClip& shot);
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const;
    float Position() const { return main ? main->position : 0; }  // Seconds into `clip`.

private:
    void LateUpdate() override { Sync(); }
    bool IsAtRest() const override;
    void OnDisabled() override;
    void OnDestroyed() override { Stop(); }

    Playback Settings(bool looping) const;
    void Sync();

    std::shared_ptr<Voice> main;
    std::vector<std::shared_ptr<Voice>> shots;
    bool paused = false;
};
