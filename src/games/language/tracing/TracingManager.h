#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/BaseSessionedGameManager.h"
#include "games/language/tracing/TracableLetterGroup.h"

// What the tracing games share: a round is one figure, a failed stroke is a mistake, and a sound
// follows the finger's speed. They count no taps.
class TracingManager : public BaseSessionedGameManager {
public:
    Ref<AudioSource> audioSource;  // Loops the trace sound.
    float pitchMin = 1;
    float pitchMax = 1.5f;
    float stopDelay = 0.25f;
    SwipeTrail::Template trailTemplate;
    float lineWidth = 16;
    float letterAudioClipsDelay = 0;
    bool animateArrows = false;

protected:
    // Deals the group's next figure, and starts over if it has none left.
    TracableLetter& SpawnFigure(TracableLetterGroup& group, Object& parent, Vec2 position);
    void PickSessionEndClip();
    void PlayCorrectSound();
    void ShowStars();

private:
    void UpdateGame() override;
    void OnTraceStarted();
    void OnTraceEnded();
    void OnTraceFailed();

    Vec2 lastMousePosition{};
    float lastMovementTime = 0;
    bool isTracing = false;
};
