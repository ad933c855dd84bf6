/*
 * Drags a picture with the pointer and settles where it goes on release: over one of the page's
 * gap markers the game judges it, elsewhere it glides home. A flag shared by the pictures allows
 * one drag at a time, so the picture that sets it must clear it on release or when hidden. Home is
 * where a drag started, or a place given by the page, and both the glide and the shake work from
 * it.
 */
#include "games/creative/stories/StoryTellingDrabbleItem.h"

#include "engine/core/Runtime.h"
#include "engine/input/Collider.h"
#include "games/creative/stories/StoryTellingGameManager.h"

namespace {

struct Dragging {
    bool isAnyItemBeingDragged = false;
};

}  // namespace

bool& StoryTellingDrabbleItem::IsAnyItemBeingDragged() {
    return PerRun<Dragging>().isAnyItemBeingDragged;
}

void StoryTellingDrabbleItem::OnFirstFrame() {
    originalPosition = object().position;
    IsAnyItemBeingDragged() = false;
}

// A picture hidden while held lets go, so that the others can still be dragged.
void StoryTellingDrabbleItem::OnDisabled() {
    EndOwnDrag();
    Raise(false);
    isDraggable = true;
}

void StoryTellingDrabbleItem::EndOwnDrag() {
    // A picture that is not being dragged leaves the shared flag alone, as another picture may
    // hold it.
    if (!std::exchange(isBeingDragged, false)) return;
    IsAnyItemBeingDragged() = false;
}

// A picture on its way stays above the others until it is home.
void StoryTellingDrabbleItem::Raise(bool raised) {
    // The order shifts only when the state changes, so repeated calls do not add up: 3 becomes
    // 103, stays 103 on a second raise, then returns to 3.
    if (std::exchange(isRaised, raised) != raised) object().order += raised ? DRAG_ORDER : -DRAG_ORDER;
}

bool StoryTellingDrabbleItem::WantsDrag(const PointerEvent&) {
    return isDraggable && !IsAnyItemBeingDragged() && hitArea && hitArea->IsEnabled();
}

void StoryTellingDrabbleItem::OnBeginDrag(const PointerEvent& event) {
    if (!WantsDrag(event)) return;
    isBeingDragged = true;
    IsAnyItemBeingDragged() = true;
    // A picture caught on its way home still belongs where it was going.
    if (glide.IsRunning()) {
        glide.Stop();
    } else {
        // A shaking picture does not get here, as isDraggable is off, so a jittered position
        // cannot become the home.
        originalPosition = object().position;
    }
    Raise(true);
    object().SetWorldPosition(event.position);
}

void StoryTellingDrabbleItem::OnDrag(const PointerEvent& event) {
    if (isBeingDragged) object().SetWorldPosition(event.position);
}

void StoryTellingDrabbleItem::OnEndDrag(const PointerEvent& event) {
    if (!isBeingDragged) return;
    // Done before the gaps are searched, so the flag is free on each way out.
    EndOwnDrag();
    for (Collider* gap : Collider::At(event.position, gapGroup)) {
        const auto& markers = gameManager->currentDropZone;
        if (std::ranges::find(markers, Ref<Object>(&gap->object())) == markers.end()) continue;
        gameManager->OnItemDropped(*this, gap->object());
        return;
    }
    ResetToOriginalPositionSmoothly();
}

void StoryTellingDrabbleItem::ResetToOriginalPosition() {
    glide.Stop();
    shake.Stop();
    // Stopping the shake skips its last lines, so dragging is allowed again here.
    isDraggable = true;
    object().position = originalPosition;
    Raise(false);
}

void StoryTellingDrabbleItem::SetHome(Vec2 home) {
    originalPosition = home;
    ResetToOriginalPosition();
}

void StoryTellingDrabbleItem::ResetToOriginalPositionSmoothly() {
    if (!object().IsActiveInTree()) return Raise(false);
    glide.Stop();
    glide = StartRoutine(SmoothMove(object().position, originalPosition, wrongAnswerShakeDelay));
}

Routine StoryTellingDrabbleItem::SmoothMove(Vec2 startPosition, Vec2 endPosition, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        object().position = Lerp(startPosition, endPosition, std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame{};
    }
    object().position = endPosition;
    Raise(false);
}

void StoryTellingDrabbleItem::Shake(float duration, float magnitude) {
    shake.Stop();
    shake = StartRoutine(Shaking(duration, magnitude));
}

Routine StoryTellingDrabbleItem::Shaking(float duration, float magnitude) {
    isDraggable = false;
    // The pause equals the glide's time, so after a wrong drop the shake starts about when the
    // picture is home.
    co_await Seconds{wrongAnswerShakeDelay};
    for (float t = 0; t < duration; t += Time::Delta()) {
        object().position =
            originalPosition + Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)} * magnitude;
        co_await NextFrame{};
    }
    object().position = originalPosition;
    isDraggable = true;
}

void StoryTellingDrabbleItem::SetDraggable(bool canDrag) {
    if (gameManager && gameManager->canvasGroup) gameManager->canvasGroup->takesPointer = !canDrag;
}
