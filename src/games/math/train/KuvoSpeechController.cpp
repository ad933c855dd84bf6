/*
 * Plays a random clip and keeps the KuvoSpeaking animation on for as long as the clip lasts.
 */
#include "games/math/train/KuvoSpeechController.h"

#include "framework/MainSoundManager.h"

void Kuvo::Game::KuvoSpeechController::PlayRandomSpeech() {
    const std::vector<AudioClip>& clips = trainGameManager ? trainGameManager->cheeringClips : kuvoSpeeches;
    if (clips.empty()) return;
    const float playTime = MainSoundManager::Get().PlaySpeech(Random::Pick(clips));
    speechAnimator->SetBool("KuvoSpeaking", true);
    // Otherwise the timer of an earlier clip would end the animation during this one.
    stopAnimation.Stop();
    stopAnimation = After(playTime, [this] { speechAnimator->SetBool("KuvoSpeaking", false); });
}
