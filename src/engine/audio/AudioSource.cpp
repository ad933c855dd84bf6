/*
 * Keeps a set of voices in step with the component's fields. Play holds one main voice and
 * PlayOneShot adds others beside it; each starts with the current settings, and Sync copies later
 * changes to them every LateUpdate. Stopping sets a flag on the voice and lets go of it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Object.h"

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    if (main) main->stopped = true;
    // Cleared before Settings is read, or the new voice would start paused.
    paused = false;
    main = Audio().Play(clip, Settings(loop));
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (!IsActiveAndEnabled() || !shot) return;
    // This also lets a paused main clip go on, at the next Sync.
    paused = false;
    shots.push_back(Audio().Play(shot, Settings(false)));
}

void AudioSource::Stop() {
    if (main) main->stopped = true;
    for (const auto& shot : shots) shot->stopped = true;
    main = nullptr;
    shots.clear();
    paused = false;
}

void AudioSource::Pause() {
    paused = true;
    Sync();
}

void AudioSource::UnPause() {
    if (!IsActiveAndEnabled()) return;
    paused = false;
    Sync();
}

bool AudioSource::IsPlaying() const {
    const auto sounds = [](const auto& voice) { return voice && !voice->IsOver(); };
    return !paused && (sounds(main) || std::ranges::any_of(shots, sounds));
}

// A paused clip keeps its place, so that it can go on once the source is enabled again.
void AudioSource::OnDisabled() {
    if (!paused) Stop();
}

Playback AudioSource::Settings(bool looping) const {
    // Muting sends volume 0 without stopping the voice. A negative pitch plays like its positive
    // value.
    return {mute ? 0 : volume, std::abs(pitch), tempo, looping, paused, effect};
}

// True when Sync would change nothing. A finished shot counts as unsettled because Sync still has
// to remove it, whereas a finished main voice is left alone.
bool AudioSource::IsAtRest() const {
    const auto settled = [&](const auto& voice, bool looping) {
        return voice && !voice->IsOver() && voice->playback == Settings(looping);
    };
    return (!main || main->IsOver() || settled(main, loop)) &&
           std::ranges::all_of(shots, [&](const auto& shot) { return settled(shot, false); });
}

void AudioSource::Sync() {
    std::erase_if(shots, [](const auto& shot) { return shot->IsOver(); });
    if (main && !main->IsOver()) main->playback = Settings(loop);
    for (const auto& shot : shots) shot->playback = Settings(false);
}
