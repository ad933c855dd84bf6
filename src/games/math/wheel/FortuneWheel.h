#pragma once

#include "engine/Game.h"
#include "framework/feedback/StarsCelebration.h"

class MultiplicationWheelGameManager;

// The reward after the last round: once switched on, a drag anywhere spins the three rings, a tick
// sounds every 36 degrees, stars stream at the speed, and the numbers fly off one at a time. When all
// are away the wheel stops and ends the game's last round.
class FortuneWheel final : public Component {
public:
    static constexpr float soundDelay = 0.1f;       // Seconds between two ticks at least.
    static constexpr float TICK_ANGLE = 36;         // Degrees.
    static constexpr float SLOWDOWN = 0.99f;        // Of the speed, each coasting frame.
    static constexpr float SLOWEST_COAST = 10;      // Degrees a second, below which it slows no more.
    static constexpr float FLY_SPEED_SHARE = 0.1f;  // Units a second per degree a second.

    Vec2 lastTouchPosition{};
    float angularVelocity = 0;  // Degrees a second, never negative.
    bool isDragging = false;
    Ref<StarsCelebration> starsThrower;
    AudioClip wheelSpinSound;
    Ref<Animator> tutorialAnimator;  // The hand; a trail lies among its children.
    bool allowRotation = false;
    Ref<MultiplicationWheelGameManager> gm;
    bool userInteracted = false;
    float lastSoundTime = -soundDelay;
    Ref<Object> flyingNumber;
    bool isAllNumbersFlewAway = false;
    float rotateToTick = 0;

    void AllowRotation();
    // Degrees a second for the pointer's move between two frames, in whatever direction it goes.
    static float CalculateAngularVelocity(Vec2 lastPosition, Vec2 currentPosition);
    void ApplyRotation(float angle, bool rotationSlowdown);

private:
    void OnFirstFrame() override;
    void Update() override;

    Routine PlayTutorial();
    void MouseRotationHandler();
    void NumberFlyAnimation(Object& number) const;
    Vec2 Center() const;
    AudioSource& TickSource() const;
};
