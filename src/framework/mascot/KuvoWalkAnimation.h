#pragma once

#include "engine/scene/Object.h"

// Walks a mascot built of separate parts on the spot: legs stride and swing, hands and body sway, hair,
// ears and tail bob, all as sine waves of the game clock. A walk is rounded to whole steps, and at its end
// the legs and hands ease back to rest in one second. Rotations are about the screen's axis, in degrees;
// positions and distances in the parent's units.
class KuvoWalkAnimation final : public Component {
public:
    Ref<Object> body, leftLeg, rightLeg, leftHand, rightHand, hair, leftEar, rightEar, tail;

    float bodySwingAmount = 2;
    float legRotationAmount = 20;
    float handSwingDistance = 1;
    float handRotationAmount = 25;
    float speed = 4;  // Radians of the step wave per second.
    float legStrideDistance = 1;
    float hairEarsMovementAmount = 5;
    float tailSwingAmount = 10;

    // Walks about `duration` seconds, to the nearest whole step; ignored while stopping.
    void StartWalking(float duration);
    void StopWalking();

    bool IsWalking() const { return isWalking; }
    bool IsStopping() const { return isStopping; }
    float WalkingTime() const { return walkingTime; }

private:
    void OnFirstFrame() override;
    void Update() override;

    Routine WalkCycle();
    void AnimateStopping();
    void Pose(float time);
    static void InterpolateTransform(Object& part, Vec2 initialPos, float initialRot, float lerpFactor);

    float stride = 0;
    float bodyInitialRot = 0;
    Vec2 leftLegInitialPos, rightLegInitialPos;
    float leftLegInitialRot = 0, rightLegInitialRot = 0;
    Vec2 leftHandInitialPos, rightHandInitialPos;
    float leftHandInitialRot = 0, rightHandInitialRot = 0;
    Vec2 hairInitialPos;
    float leftEarInitialRot = 0, rightEarInitialRot = 0;
    float tailInitialRot = 0;
    bool isWalking = false;
    bool isStopping = false;
    float stoppingTimer = 0;
    float walkingTime = 0;
};
