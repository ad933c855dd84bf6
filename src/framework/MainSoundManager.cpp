/*
 * Plays music, speech and effects through separate sources. Effects take an idle source from a
 * pool that grows when all are busy; reserving moves a source to a second list, where no later
 * effect can take it, until it is released. Speech and effects pick up the current language's
 * volume at each play. Fades run as routines on this component, and the music methods share
 * isMusicEnabled and wasPlaying.
 */
#include "framework/MainSoundManager.h"

#include "engine/core/Clock.h"
#include "framework/GameHost.h"

namespace {

constexpr float PAUSE_AFTER_SPEECH = 0.2f;

}  // namespace

MainSoundManager& MainSoundManager::Get() {
    return *GameHost::Current()->sm;
}

// With music off the source is disabled: it takes the clip and stays silent.
void MainSoundManager::OnFirstFrame() {
    while (sfxAudioSources.size() < SFX_AUDIO_SOURCE_SIZE)
        sfxAudioSources.emplace_back(object().Add<AudioSource>());
    // Both soundtracks start as the same clip, so switching between them goes on without a restart
    // until one of them is replaced.
    InGameSoundtrack = MenuSoundtrack = gm->appSettings->mainSceneLocaleSettings.backgroundSound;
    natureSoundSource->clip = MenuSoundtrack;
    natureSoundSource->Play();
}

float MainSoundManager::LanguageVolume() const {
    return gm->appSettings->currentLanguageSettings->audioSourceVolume;
}

float MainSoundManager::PlaySpeech(const AudioClip& clip) {
    if (!clip) return 0;
    speechAudioSource->Stop();
    speechAudioSource->volume = LanguageVolume();
    speechAudioSource->PlayOneShot(clip);
    return GetSpeechPlayTime(clip);
}

float MainSoundManager::GetSpeechPlayTime(const AudioClip& clip) const {
    // At tempo 0.8 and pitch 1, a clip of 2 seconds takes 2 / 0.8 + 0.2 = 2.7 seconds.
    return clip ? clip.Length() / std::abs(speechPitch) + PAUSE_AFTER_SPEECH : 0;
}

void MainSoundManager::ToggleSlowSpeechSpeed(bool isSlow) {
    speechAudioSource->tempo = isSlow ? masterPitch : 1;
    SetSpeechPitch();
}

void MainSoundManager::SetSpeechPitch() {
    // This product is cached: a change made directly to the source's tempo or pitch reaches the
    // play times when this runs again.
    speechPitch = speechAudioSource->tempo * speechAudioSource->pitch;
}

Ref<AudioSource> MainSoundManager::FreeSource() {
    // A source counts as free until it plays, so the caller has to start or reserve it before
    // asking for another.
    const auto idle =
        std::ranges::find_if(sfxAudioSources, [](const auto& source) { return !source->IsPlaying(); });
    return idle != sfxAudioSources.end() ? *idle : sfxAudioSources.emplace_back(object().Add<AudioSource>());
}

Ref<AudioSource> MainSoundManager::PlaySoundEffect(const AudioClip& clip) {
    if (!clip) return nullptr;
    const Ref<AudioSource> source = FreeSource();
    source->clip = clip;
    source->volume = LanguageVolume();
    source->Play();
    return source;
}

Ref<AudioSource> MainSoundManager::Reserve(Ref<AudioSource> source) {
    // A null source, as an absent clip gives, is not in the pool and passes straight through.
    if (std::erase(sfxAudioSources, source) > 0) reservedAudioSources.push_back(source);
    return source;
}

Ref<AudioSource> MainSoundManager::PlaySoundEffectAndReserveAudioSource(const AudioClip& clip) {
    return Reserve(PlaySoundEffect(clip));
}

Ref<AudioSource> MainSoundManager::ReserveAudioSource() {
    return Reserve(FreeSource());
}

void MainSoundManager::ReleaseAudioSource(Ref<AudioSource> source) {
    // A source that is not reserved is left alone, so a second release cannot put it in the pool
    // twice.
    if (std::erase(reservedAudioSources, source) == 0) return;
    source->Stop();
    // PlaySoundEffect sets the volume but neither pitch nor loop, so what the holder changed has
    // to be undone here.
    source->volume = source->pitch = 1;
    source->loop = false;
    sfxAudioSources.push_back(source);
}

void MainSoundManager::AdjustVolume(Ref<AudioSource> source, float targetVolume, float duration) {
    StartRoutine(FadeVolumeOverTime(source, targetVolume, duration, 0));
}

void MainSoundManager::FadeAudio(Ref<AudioSource> source, float duration, float targetVolume) {
    StartRoutine(FadeVolumeOverTime(source, targetVolume, duration, Time::Delta()));
}

Routine MainSoundManager::FadeVolumeOverTime(Ref<AudioSource> source, float targetVolume, float duration,
                                             float elapsed) {
    const float start = source ? source->volume : 0;
    // The source is checked again after each wait, since it may be gone by then. A duration of 0
    // skips the loop and sets the target at once.
    for (; source && elapsed < duration; elapsed += Time::Delta()) {
        source->volume = Lerp(start, targetVolume, elapsed / duration);
        co_await NextFrame{};
    }
    if (source) source->volume = targetVolume;
}

void MainSoundManager::PauseMusic() {
    // Set even if nothing was playing, so that ResumeMusic goes on to start the music.
    wasPlaying = true;
    isMusicEnabled = false;
    natureSoundSource->Pause();
    natureSoundSource->SetEnabled(false);
}

void MainSoundManager::ResumeMusic() {
    isMusicEnabled = true;
    natureSoundSource->SetEnabled(true);
    if (!wasPlaying) return;
    natureSoundSource->UnPause();
    // Music that was off from the start has nothing to go on with.
    if (!natureSoundSource->IsPlaying()) natureSoundSource->Play();
}

void MainSoundManager::SwitchSoundtrack(const AudioClip& clip) {
    // With music off the request is dropped and the clip is not kept for later.
    if (!isMusicEnabled) return;
    wasPlaying = natureSoundSource->IsPlaying();
    if (wasPlaying && natureSoundSource->clip == clip) return;
    natureSoundSource->SetEnabled(true);
    natureSoundSource->clip = clip;
    natureSoundSource->Play();
}
