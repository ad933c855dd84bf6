#include "framework/mascot/KuvoWalkAnimation.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace {

constexpr float HAND_HOLD = 10;  // Degrees that the hands are held off their rest while walking.

// The shorter way between two turns, each kept as half its angle on the unit circle, blended linearly and
// brought back onto the circle: what a normalised blend of two rotations about one axis comes to.
float BlendRotation(float from, float to, float factor) {
    const Vec2 p = Direction(from / 2);
    Vec2 q = Direction(to / 2);
    if (Dot(p, q) < 0) q = -q;
    return from + 2 * std::remainder(AngleOf(Lerp(p, q, factor)) - from / 2, 180.0f);
}

}  // namespace

void KuvoWalkAnimation::OnFirstFrame() {
    leftLegInitialPos = leftLeg->position;
    rightLegInitialPos = rightLeg->position;
    leftHandInitialPos = leftHand->position;
    rightHandInitialPos = rightHand->position;
    hairInitialPos = hair->position;
    leftLegInitialRot = leftLeg->rotation;
    rightLegInitialRot = rightLeg->rotation;
    leftHandInitialRot = leftHand->rotation;
    rightHandInitialRot = rightHand->rotation;
    leftEarInitialRot = leftEar->rotation;
    rightEarInitialRot = rightEar->rotation;
    tailInitialRot = tail->rotation;
    bodyInitialRot = body->rotation;
    isWalking = true;
}

void KuvoWalkAnimation::Update() {
    if (isStopping) {
        AnimateStopping();
    } else if (isWalking) {
        Pose(Time::Now());
    }
}

// The clock is the run's, so a walk begins at whatever phase it finds.
void KuvoWalkAnimation::Pose(float time) {
    const float s = speed;
    const float a = std::sin(s * time);
    stride = legStrideDistance * std::cos(s * time);
    leftLeg->position = leftLegInitialPos + Vec2{stride, 0};
    rightLeg->position = rightLegInitialPos - Vec2{stride, 0};
    leftLeg->rotation = leftLegInitialRot + legRotationAmount * a;
    rightLeg->rotation = rightLegInitialRot - legRotationAmount * a;
    leftHand->position = leftHandInitialPos + Vec2{0, handSwingDistance * a};
    rightHand->position = rightHandInitialPos - Vec2{0, handSwingDistance * a};
    leftHand->rotation = leftHandInitialRot + (handRotationAmount * a + HAND_HOLD);
    rightHand->rotation = rightHandInitialRot - (handRotationAmount * a + HAND_HOLD);
    body->rotation = bodyInitialRot + bodySwingAmount * std::sin(0.6f * s * time);
    // The hair has no recorded angle: it swings about the depth of its rest position, which is none.
    hair->rotation = hairEarsMovementAmount * std::sin(0.5f * s * time);
    leftEar->rotation = leftEarInitialRot + hairEarsMovementAmount * std::sin(0.7f * s * time);
    rightEar->rotation = rightEarInitialRot - hairEarsMovementAmount * std::sin(0.7f * s * time);
    tail->rotation = tailInitialRot + tailSwingAmount * std::sin(0.9f * s * time);
}

void KuvoWalkAnimation::StartWalking(float duration) {
    if (isStopping) return;
    const float period = 2 * PI / speed;
    walkingTime = period * static_cast<float>(Round(duration / period));  // Halves go to the even step count.
    StopAllRoutines();
    StartRoutine(WalkCycle());
}

Routine KuvoWalkAnimation::WalkCycle() {
    stoppingTimer = 0;
    isWalking = true;
    isStopping = false;
    co_await Seconds{walkingTime};
    if (isWalking) isStopping = true;
}

void KuvoWalkAnimation::StopWalking() {
    if (isWalking) isStopping = true;
}

// Body, hair, ears and tail keep the pose of the last step.
void KuvoWalkAnimation::AnimateStopping() {
    stoppingTimer += Time::Delta();
    InterpolateTransform(*leftLeg, leftLegInitialPos, leftLegInitialRot, stoppingTimer);
    InterpolateTransform(*rightLeg, rightLegInitialPos, rightLegInitialRot, stoppingTimer);
    InterpolateTransform(*leftHand, leftHandInitialPos, leftHandInitialRot, stoppingTimer);
    InterpolateTransform(*rightHand, rightHandInitialPos, rightHandInitialRot, stoppingTimer);
    if (stoppingTimer < 1) return;
    isWalking = isStopping = false;
    stoppingTimer = 0;
}

// Each frame starts from where the last one left the part, so with a growing factor it eases in.
void KuvoWalkAnimation::InterpolateTransform(Object& part, Vec2 initialPos, float initialRot,
                                             float lerpFactor) {
    const float factor = Clamp01(lerpFactor);
    part.position = part.position + (initialPos - part.position) * factor;
    part.rotation = BlendRotation(part.rotation, initialRot, factor);
}
