#pragma once

#include "engine/Game.h"

class StoryTellingGameManager;

// One picture of a page's row, which the child drags into a gap. It can be dragged only while its hit
// area is on, and one picture at a time. Let go outside every gap, it glides home; the game judges a drop
// onto a gap. Grabbed again while gliding home, it keeps its home.
class StoryTellingDrabbleItem final : public Component, public DragHandler {
public:
    static constexpr int DRAG_ORDER = 100;

    Ref<Sprite> itemSprite;
    Ref<Sprite> plate;
    Ref<HitArea> hitArea;  // The picture's collider.
    Ref<StoryTellingGameManager> gameManager;
    Vec2 originalPosition{};             // Where it returns to.
    bool isDraggable = true;             // Off while it shakes.
    float wrongAnswerShakeDelay = 0.4f;  // The glide home, and the pause before a shake.

    // The gap markers that a drop is looked for in; set by the game.
    std::string gapGroup;

    void ResetToOriginalPosition();
    void ResetToOriginalPositionSmoothly();
    void Shake(float duration, float magnitude);
    // Sets a new home and puts the picture there.
    void SetHome(Vec2 home);
    // Whether the story text lets the pointer through to what lies behind it; the game does not use it.
    void SetDraggable(bool canDrag);
    bool IsBeingDragged() const { return isBeingDragged; }
    bool IsGliding() const { return glide.IsRunning(); }

    bool WantsDrag(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Class-wide: one picture is being dragged.
    static bool& IsAnyItemBeingDragged();

private:
    void OnFirstFrame() override;
    void OnDisabled() override;

    void EndOwnDrag();
    void Raise(bool raised);
    Routine SmoothMove(Vec2 startPosition, Vec2 endPosition, float duration);
    Routine Shaking(float duration, float magnitude);

    bool isBeingDragged = false;
    bool isRaised = false;
    RoutineHandle glide, shake;
};
