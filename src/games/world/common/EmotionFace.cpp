/*
 * Answers taps on a face by pairing each spoken clip with a routine that holds the shared lock for
 * the clip's length; after the first tap that routine also raises the event.
 */
#include "games/world/common/EmotionFace.h"

void EmotionFace::Init(Ref<MainSoundManager> soundManager) {
    animator = object().Find<Animator>();
    sm = soundManager;
    isClicked = false;
}

void EmotionFace::OnClick() {
    if (isInputLocked) return;
    // This path neither locks nor marks the face as clicked.
    if (!clip) return onClickEvent.Raise(*this);
    isInputLocked = true;
    if (isClicked) {
        sm->PlaySpeech(clip);
        StartRoutine(UnlockInputWithDelay(sm->GetSpeechPlayTime(clip)));
        return;
    }
    isClicked = true;
    if (animator) animator->SetTrigger("DoEmotionFadeIn");
    sm->PlaySpeech(clip);
    StartRoutine(InvokeEventWithDelay(sm->GetSpeechPlayTime(clip)));
}

void EmotionFace::DoEmotionFadeOut() {
    if (animator) animator->SetTrigger("DoEmotionFadeOut");
}

void EmotionFace::DoEmotionFadeOutTwice() {
    if (animator) animator->SetTrigger("DoEmotionFadeOutTwice");
    if (glowAnimator) glowAnimator->SetTrigger("Activate");
}

Routine EmotionFace::InvokeEventWithDelay(float delay) {
    co_await Seconds{delay};
    // Unlocked before the event, so that a listener can lock input again and have it last.
    isInputLocked = false;
    onClickEvent.Raise(*this);
}

Routine EmotionFace::UnlockInputWithDelay(float delay) {
    co_await Seconds{delay};
    isInputLocked = false;
}
