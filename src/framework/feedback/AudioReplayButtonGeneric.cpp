/*
 * Replays the current clip as speech and ignores presses until the time returned by PlaySpeech has
 * passed, or until the button is disabled.
 */
#include "framework/feedback/AudioReplayButtonGeneric.h"

#include "framework/MainSoundManager.h"
#include "framework/analytics/FirebaseEventLogger.h"

void AudioReplayButtonGeneric::ReplayAudio() {
    MainSoundManager& soundManager = MainSoundManager::Get();
    if (cooldown || !currentClip || soundManager.speechAudioSource->IsPlaying()) return;
    FirebaseEventLogger::LogGameInteraction("Repeat_sound");
    object().Get<Animator>().Play("restart_button_swirl");
    cooldown = true;
    After(soundManager.PlaySpeech(currentClip), [this] { ResetCooldown(); });
}
