/*
 * Judges one stroke as the finger draws it. Reset opens the colliders and cues; a press in the
 * start area begins a trace, holds check the finger's way against the guide and the checkpoints,
 * and the release leads to Finish or OnTraceExit. A failed trace puts the checkpoints back for
 * another try. Init must come before the first press, since it makes the trail.
 */
#include "games/language/tracing/TracableLetterPart.h"

#include "games/language/tracing/TracableLetterCheckpoint.h"

namespace {

constexpr float OUTLINE_TOLERANCE = 0.1f;
// The longest stride between two checks of the finger's way. A checkpoint narrower than this could
// be stepped over.
constexpr float SWEEP_STEP = 4;
constexpr int FAILURES_BEFORE_HINT = 4;
constexpr float ARROW_INTERVAL = 0.1f;
constexpr float ARROW_FADE_TIME = 0.2f;
constexpr float ARROW_SHOW_TIME = 1;

std::vector<int> CheckpointsAt(Vec2 world) {
    std::vector<int> indices;
    for (const Collider* hit : Collider::At(world, TracableLetterCheckpoint::GROUP)) {
        indices.push_back(hit->object().Get<TracableLetterCheckpoint>().index);
    }
    // Lowest first, so that when 2 and 3 lie under the finger at once, 2 is unlocked before 3 is
    // judged.
    std::ranges::sort(indices);
    return indices;
}

}  // namespace

void TracableLetterPart::OnCreated() {
    SetCurrent(false);
}

void TracableLetterPart::Init(float lineWidth, bool shouldAnimateArrows,
                              const SwipeTrail::Template& trailTemplate) {
    animateArrows = shouldAnimateArrows;
    trail = trailTemplate(object());
    trail->SetTrailWidth(lineWidth);
    if (!animateArrows) return;
    for (Sprite* arrow : ArrowSprites()) arrow->object().alpha = 0;
}

void TracableLetterPart::Reset() {
    SetCurrent(true);
    ResetArrows();
    ResetMiddlePoints();
    failureCount = 0;
}

void TracableLetterPart::HideTraceLine() {
    trail->object().SetActive(false);
    lineRenderer->SetEnabled(false);
}

void TracableLetterPart::SetCurrent(bool isCurrent) {
    for (Collider* collider : object().AllBelow<Collider>()) collider->SetEnabled(isCurrent);
    cues->SetActive(isCurrent);
}

void TracableLetterPart::OnPress(const PointerEvent& event) {
    if (isTracing || isFinished) return;
    finger = event.finger;
    pointer = event.position;
    OnTraceStart();
}

// A quick finger jumps several checkpoints in a frame, so the whole way it came is walked.
void TracableLetterPart::OnHold(const PointerEvent& event) {
    if (!isTracing || event.finger != finger) return;
    trail->MoveToMousePosition(event.position);
    // A move of 10 is checked after 4, 8 and 10. MoveTowards lands exactly on its target, which
    // ends the loop; a finger at rest is still checked once.
    do {
        pointer = MoveTowards(pointer, event.position, SWEEP_STEP);
        VisitPointer();
    } while (isTracing && pointer != event.position);
}

void TracableLetterPart::OnRelease(const PointerEvent& event) {
    if (isTracing && event.finger == finger) OnTraceEnd();
}

// A press outside the start area raises no event and counts as no failure.
void TracableLetterPart::OnTraceStart() {
    if (!IsMouseWithinCollider(*startCollider))
        return Log::Info("Started tracing element outside start area");
    Log::Info("Started tracing element inside start area");
    traceStartEvent.Raise();
    isTracing = true;
    trail->Enable(pointer);
}

// Where the stroke meets itself, as in O, 8 and B, a later checkpoint lies over the part already
// traced; touching it there skips nothing.
void TracableLetterPart::VisitPointer() {
    // The guide's points are local to this object, so areaRadius is measured in local units too.
    const Vec2 local = object().ToWorld().Inverse() * pointer;
    if (Polyline{lineRenderer->points}.DistanceTo(local) > areaRadius) return OnTraceExit();
    for (const int idx : CheckpointsAt(pointer)) {
        // An earlier checkpoint in this loop may have ended the trace, so isTracing is asked each
        // time.
        if (isTracing && (idx == nextMiddlePointIndex || !IsOverTracedPart())) MiddlePointPointerEnter(idx);
    }
}

bool TracableLetterPart::IsOverTracedPart() const {
    const auto isUnderPointer = [this](const Ref<Collider>& area) { return area->Contains(pointer); };
    return isUnderPointer(startCollider) ||
           std::ranges::any_of(std::span(middlePoints).first(nextMiddlePointIndex), isUnderPointer);
}

// The index doubles as the place in middlePoints, so both must follow the same order. With 2 due,
// reaching 2 switches it off and makes 3 due, while reaching 4 fails the trace.
void TracableLetterPart::MiddlePointPointerEnter(int idx) {
    Log::Info("entered tracing point{} nextMiddlePointIndex {}", idx, nextMiddlePointIndex);
    if (idx > nextMiddlePointIndex) return OnTraceExit();
    Log::Info("unlocked tracing point{}", idx);
    middlePoints[nextMiddlePointIndex++]->object().SetActive(false);
}

// The place judged is the last one that OnHold reached, as a release does not move the pointer.
void TracableLetterPart::OnTraceEnd() {
    if (!IsMouseWithinCollider(*endCollider)) {
        OnTraceExit();
        Log::Info("Finished tracing element outside end area {}", object().name);
    } else if (!HasCompletedMiddlePoints()) {
        OnTraceExit();
        Log::Info("Finished tracing element inside end area, but skipped middle points {}", object().name);
    } else {
        Log::Info("Finished tracing element inside end area {}", object().name);
        Finish();
    }
}

// The stroke is closed before finishedEvent goes out, because its listener makes the next stroke
// current or ends the figure.
void TracableLetterPart::Finish() {
    isTracing = false;
    isFinished = true;
    trail->Disable();
    SetCurrent(false);
    traceEndEvent.Raise();
    finishedEvent.Raise(*this);
}

// traceEndEvent comes before traceFailEvent, so the pen sound is paused before the mistake is
// reported.
void TracableLetterPart::OnTraceExit() {
    Log::Info("out of bounds");
    ResetMiddlePoints();
    traceEndEvent.Raise();
    isTracing = false;
    trail->Clear();
    trail->Disable();
    traceFailEvent.Raise();
    // The fourth failure since Reset shows the arrows again, and so does each one after it.
    if (++failureCount >= FAILURES_BEFORE_HINT) ResetArrows();
}

bool TracableLetterPart::IsMouseWithinCollider(const Collider& collider) const {
    Polyline outline{collider.WorldOutline()};
    // Polyline does not join its ends, so the first point is repeated to add the closing side.
    outline.points.push_back(outline.points.front());
    return collider.Contains(pointer) || outline.DistanceTo(pointer) < OUTLINE_TOLERANCE;
}

bool TracableLetterPart::HasCompletedMiddlePoints() const {
    if (nextMiddlePointIndex == std::ssize(middlePoints)) return true;
    Log::Info("Missed tracing point{}", middlePoints[nextMiddlePointIndex]->object().name);
    return false;
}

void TracableLetterPart::ResetMiddlePoints() {
    nextMiddlePointIndex = 0;
    for (const Ref<Collider>& checkpoint : middlePoints) checkpoint->object().SetActive(true);
}

void TracableLetterPart::ResetArrows() {
    if (!arrows || !animateArrows) return;
    StopAllRoutines();
    StartRoutine(FadeSprites());
}

// The first sprite marks the start and is never animated.
std::vector<Sprite*> TracableLetterPart::ArrowSprites() const {
    std::vector<Sprite*> sprites = arrows ? arrows->AllBelow<Sprite>() : std::vector<Sprite*>{};
    if (!sprites.empty()) sprites.erase(sprites.begin());
    return sprites;
}

Routine TracableLetterPart::FadeSprites() {
    for (Sprite* arrow : ArrowSprites()) {
        arrow->object().alpha = 0;
        StartRoutine(FadeSprite(arrow->object(), 1, ARROW_FADE_TIME, 0));
        // Both fades start together, but this one waits a second: the third arrow starts at 0.2,
        // is full at 0.4, begins to fade at 1.2 and is gone at 1.4.
        StartRoutine(FadeSprite(arrow->object(), 0, ARROW_FADE_TIME, ARROW_SHOW_TIME));
        co_await Seconds{ARROW_INTERVAL};
    }
}

// Takes the arrow by value, since a reference parameter could dangle while the routine is
// suspended.
Routine TracableLetterPart::FadeSprite(Ref<Object> arrow, float endValue, float time, float delay) {
    co_await Seconds{delay};
    co_await Tween::To(Prop::Alpha(*arrow), endValue, time, Ease::Linear);
}
