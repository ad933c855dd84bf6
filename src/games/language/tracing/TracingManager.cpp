/*
 * Deals figures and ties them to the round: a completed figure ends the session, and its strokes'
 * events drive the pen sound and the mistakes. During a trace, UpdateGame turns the pointer's
 * speed into pitch and pauses the sound when the finger rests.
 */
#include "games/language/tracing/TracingManager.h"

namespace {

constexpr float PIXELS_A_FRAME_AT_MAX_PITCH = 30;

}  // namespace

TracableLetter& TracingManager::SpawnFigure(TracableLetterGroup& group, Object& parent, Vec2 position) {
    // GetRandomLetter gives an empty function when nothing is left, and calling that would throw.
    // The group therefore needs at least one template.
    if (group.IsEmpty()) group.Reset();
    TracableLetter& figure = group.GetRandomLetter()(parent);
    figure.object().SetWorldPosition(position);
    figure.audioClipsDelay = letterAudioClipsDelay;
    figure.letterCompletedEvent.Add(this, [this] { EndSession(); });
    for (const Ref<TracableLetterPart>& part : figure.parts) {
        part->traceFailEvent.Add(this, &TracingManager::OnTraceFailed);
        part->traceStartEvent.Add(this, &TracingManager::OnTraceStarted);
        part->traceEndEvent.Add(this, &TracingManager::OnTraceEnded);
        part->Init(lineWidth, animateArrows, trailTemplate);
    }
    return figure;
}

void TracingManager::PickSessionEndClip() {
    if (!cheeringClips.empty()) sessionEndClip = Random::Pick(cheeringClips);
}

void TracingManager::PlayCorrectSound() {
    sm->PlaySoundEffect(correctSound);
}

void TracingManager::ShowStars() {
    if (!disableDimmer) ActivateObject(gm->dimmer);
    starParticleSystem->ShowStars();
}

void TracingManager::UpdateGame() {
    if (!isTracing) return;
    const float moved = Distance(std::exchange(lastMousePosition, Input().Pixel()), Input().Pixel());
    // With the default pitches, 15 pixels in a frame give 1.25, halfway from 1 to 1.5.
    audioSource->pitch = Lerp(pitchMin, pitchMax, moved / PIXELS_A_FRAME_AT_MAX_PITCH);
    // A rest must outlast stopDelay before the sound pauses, so a single still frame does not chop
    // it.
    if (moved > 0) {
        lastMovementTime = Time::Now();
        audioSource->UnPause();
    } else if (Time::Now() - lastMovementTime > stopDelay) {
        audioSource->Pause();
    }
}

void TracingManager::OnTraceStarted() {
    isTracing = true;
    audioSource->Play();
}

void TracingManager::OnTraceEnded() {
    isTracing = false;
    audioSource->Pause();
}

void TracingManager::OnTraceFailed() {
    // Without an incorrect sound, a failed stroke is not passed on as a mistake.
    if (incorrectSound) OnIncorrectAnswer();
}
