#pragma once

#include "engine/Game.h"
#include "engine/draw/Line.h"
#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"
#include "games/language/tracing/Polyline.h"
#include "games/language/tracing/SwipeTrail.h"

// One stroke of a figure. It is traced from its start area over every checkpoint in order to its end
// area, and takes input only between Reset and its finish.
class TracableLetterPart final : public Component, public TouchHandler {
public:
    Event<TracableLetterPart&> finishedEvent;
    Event<> traceStartEvent;
    Event<> traceEndEvent;
    Event<> traceFailEvent;

    Ref<Line> lineRenderer;  // The guide, along the stroke's centre line.
    float areaRadius = 0;    // How far from that line the finger may stray.
    Ref<Object> cues;        // Shown while the stroke is current; holds the arrows and checkpoints.
    Ref<Object> arrows;
    Ref<Collider> startCollider;
    Ref<Collider> endCollider;
    std::vector<Ref<Collider>> middlePoints;

    void Init(float lineWidth, bool shouldAnimateArrows, const SwipeTrail::Template& trailTemplate);
    // Makes this the current stroke.
    void Reset();
    void HideTraceLine();

    void OnPress(const PointerEvent& event) override;
    void OnHold(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    void OnCreated() override;

    void OnTraceStart();
    void OnTraceEnd();
    void OnTraceExit();
    void Finish();
    void VisitPointer();
    void MiddlePointPointerEnter(int idx);
    bool IsMouseWithinCollider(const Collider& collider) const;
    bool IsOverTracedPart() const;
    bool HasCompletedMiddlePoints() const;
    void SetCurrent(bool isCurrent);
    void ResetMiddlePoints();
    void ResetArrows();
    std::vector<Sprite*> ArrowSprites() const;
    Routine FadeSprites();
    Routine FadeSprite(Ref<Object> arrow, float endValue, float time, float delay);

    Ref<SwipeTrail> trail;
    Vec2 pointer{};
    int finger = 0;
    int nextMiddlePointIndex = 0;
    int failureCount = 0;
    bool animateArrows = false;
    bool isTracing = false;
    bool isFinished = false;
};
