#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

class GameHost;

// The app's one sound service: a music source, a speech source and a growing pool of effect sources.
// An absent clip is never an error: it plays nothing and takes no time.
class MainSoundManager final : public Component {
public:
    static constexpr const char* TAG = "MainSoundManager";
    static constexpr int SFX_AUDIO_SOURCE_SIZE = 3;

    // The service of the running app.
    static MainSoundManager& Get();

    Ref<GameHost> gm;
    Ref<AudioSource> natureSoundSource;  // Plays the soundtracks.
    Ref<AudioSource> speechAudioSource;
    float masterPitch = 0.8f;  // The pace of slow speech.
    AudioClip BtnClickClip;
    AudioClip BubblePopClip;
    AudioClip InGameSoundtrack;
    AudioClip MenuSoundtrack;
    bool isMusicEnabled = false;

    // Cuts off the speech before it, and answers the play time.
    float PlaySpeech(const AudioClip& clip);
    // How long the clip takes at the current pace, with a short pause after it.
    float GetSpeechPlayTime(const AudioClip& clip) const;
    void ChangeVolume(float volume) { speechAudioSource->volume = volume; }
    void ToggleSlowSpeechSpeed(bool isSlow);

    Ref<AudioSource> PlaySoundEffect(const AudioClip& clip);
    void BtnClickSound() { PlaySoundEffect(BtnClickClip); }
    void BubblePopSound() { PlaySoundEffect(BubblePopClip); }

    // A reserved source is out of the pool until it is released.
    Ref<AudioSource> PlaySoundEffectAndReserveAudioSource(const AudioClip& clip);
    Ref<AudioSource> ReserveAudioSource();
    void ReleaseAudioSource(Ref<AudioSource> source);

    // Linear fades; FadeAudio moves already in its first frame.
    void AdjustVolume(Ref<AudioSource> source, float targetVolume, float duration);
    void FadeAudio(Ref<AudioSource> source, float duration, float targetVolume);

    // For the music setting.
    void PauseMusic();
    void ResumeMusic();

    // A soundtrack that is already playing goes on without a restart.
    void PlayMenuSoundtrack() { SwitchSoundtrack(MenuSoundtrack); }
    void PlayIngameSoundtrack() { SwitchSoundtrack(InGameSoundtrack); }
    void PlayIngameSoundtrack(const AudioClip& clip) { SwitchSoundtrack(clip); }

private:
    void OnFirstFrame() override;

    void SetSpeechPitch();
    void SwitchSoundtrack(const AudioClip& clip);
    Ref<AudioSource> FreeSource();
    Ref<AudioSource> Reserve(Ref<AudioSource> source);
    float LanguageVolume() const;
    static Routine FadeVolumeOverTime(Ref<AudioSource> source, float targetVolume, float duration,
                                      float elapsed);

    std::vector<Ref<AudioSource>> sfxAudioSources;
    std::vector<Ref<AudioSource>> reservedAudioSources;
    float speechPitch = 1;
    bool wasPlaying = false;
};
