#pragma once

#include <optional>

#include "engine/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"

// The ruler: one finger drags it, two fingers turn it about either finger and slide it along its
// length. It must overlap `borders`; dragged wholly outside them it ignores the fingers and creeps back
// toward where it stood at the start. Left alone, it shakes now and then to invite a touch.
class DraggableRotatableObject final : public Component, public TouchHandler, public TriggerHandler {
public:
    static constexpr float SHAKE_DELAY = 7;  // Seconds of stillness before a shake.
    static constexpr float SHAKE_TIME = 2;
    static constexpr float RETURN_STEP = 1;  // World units a frame, back toward the start.
    // A press this far or further from a finger's last position does not take its place.
    static constexpr float TRACKING_RADIUS = 50;
    static constexpr float LIFTED = 1.03f;  // The look's emphasis while a finger holds it.

    Event<> moveEvent;  // Every frame while a finger is on it inside the borders.
    Ref<Collider> borders;
    // Where the fingers may take it, wholly in sight: under the progress bar and clear of the answers.
    std::optional<Rect> inSight;
    Ref<Animator> animator;  // The shake, which moves a child: the game sets this object's rotation.
    // Answers the first finger at once: `liftSound` plays and `look`, a child, swells a little.
    AudioClip liftSound;
    Ref<AudioSource> audioSource;
    Ref<Object> look;

    // Starts the shake loop; a press stops it.
    void Reset();
    int TouchCount() const { return touchCount; }
    Vec2 StartingPos() const { return startingPos; }

private:
    // One finger as the ruler knows it: its id and where it was when last heard of.
    struct Pointer {
        int finger = 0;
        Vec2 position{};
    };

    void OnCreated() override;
    void Update() override;
    void OnPress(const PointerEvent& event) override;
    void OnHold(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTriggerExit(Collider& other) override;

    bool IsInsideBorders() const;
    void SetDraggedPosition();
    void TurnAround(Vec2 pivot, Vec2 from, Vec2 to);
    void SlideAlong(float distance);
    void KeepInSight();
    Routine DoShake();

    int touchCount = 0;
    std::optional<Vec2> pointer1PrevPos, pointer2PrevPos;  // None until a finger is tracked.
    std::optional<Pointer> pointer1, pointer2;
    Ref<Collider> objectCollider;
    Vec2 startingPos{};
};
