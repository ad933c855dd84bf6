/*
 * A press picks a clip, calls the start callback, plays the sound and schedules the end callback
 * for when the clip's length has passed.
 */
#include "framework/ui/PlayAudioClipOnClick.h"

#include "engine/core/Random.h"
#include "framework/MainSoundManager.h"

void PlayAudioClipOnClick::Init(std::function<void()> onStart, std::function<void()> onEnd) {
    audioClipStartCallback = std::move(onStart);
    audioClipEndCallback = std::move(onEnd);
}

void PlayAudioClipOnClick::OnClick() {
    // The timer stands for the sound, so a press before it runs out is dropped, callbacks
    // included.
    if (playing.IsRunning()) return;
    const AudioClip chosen = additionalClips.empty() ? clip : Random::Pick(additionalClips);
    if (audioClipStartCallback) audioClipStartCallback();
    MainSoundManager::Get().PlaySoundEffect(chosen);
    playing = After(chosen.Length(), [this] {
        if (audioClipEndCallback) audioClipEndCallback();
    });
}
