/*
 * Counts rounds up to a target, then waits for speech to end before it triggers the animation and,
 * after a delay, a random clip.
 */
#include "framework/mascot/KuvoThumbsUp.h"

#include "engine/Game.h"
#include "framework/MainSoundManager.h"
#include "framework/utils/StaticFuncs.h"

void KuvoThumbsUp::RegisterRound() {
    // The count is never reset, so equality holds just once.
    if (++roundCounter != roundsNeeded) return;
    currentPauseTimeBefore = pauseTimeBefore;
    toShow = true;
}

void KuvoThumbsUp::Update() {
    constexpr float NOT_AGAIN = 99;
    if (!toShow || MainSoundManager::Get().speechAudioSource->IsPlaying()) return;
    currentPauseTimeBefore -= Time::Delta();
    if (currentPauseTimeBefore > 0) return;
    // Update still runs until FollowUp clears toShow, and would trigger again.
    currentPauseTimeBefore = NOT_AGAIN;
    StaticFuncs::TriggerAnimation(object().Child(0).Get<Animator>());
    gm->DoEventWithDelay([this] { FollowUp(); }, audioPlayDelay);
}

void KuvoThumbsUp::FollowUp() {
    toShow = false;
    if (kuvoThumbsUpClips.empty()) return;
    const AudioClip clipToBePlayed = Random::Pick(kuvoThumbsUpClips);
    MainSoundManager::Get().PlaySoundEffect(clipToBePlayed);
}
