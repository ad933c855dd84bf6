/*
 * Turns the current pose, a clock of its own and whether he talks into target angles, then moves
 * the rig's parts a share of the way there, so that a new pose blends in from wherever the limbs
 * are. The mouth is set directly instead. While he is silent, updates that come before the next
 * idle pose is due are skipped, and the time they cover is made up by the next one. The rig's
 * parts must be in place before the first update.
 */
#include "framework/mascot/Mascot.h"

#include "engine/core/Clock.h"
#include "framework/MainSoundManager.h"

namespace {

constexpr float FOLLOW_RATE = 14;
// Breathing and a lean look as smooth at this many poses a second, and each pose is drawn once.
constexpr float IDLE_POSE_STEP = Time::POSE_STEP;
// A frame that comes this little before the next pose is due still draws it, rather than waiting
// for another frame.
constexpr float TIME_TOLERANCE = 1e-4f;
constexpr float SETTLED_DEGREES = 0.05f;

// Lands exactly, so that a limb at rest is drawn sharp and not redrawn.
void Follow(float& value, float target, float seconds) {
    // At 60 frames a second this covers 14/60, about 23%, of the gap; a step of 1/14 second or
    // longer lands at once.
    value = Lerp(value, target, Clamp01(FOLLOW_RATE * seconds));
    if (std::abs(value - target) < SETTLED_DEGREES) value = target;
}

}  // namespace

void Mascot::Perform(Pose newPose, float seconds) {
    pose = newPose;
    // An earlier timer still running would end the new pose too soon.
    performance.Stop();
    performance = After(seconds, [this] { pose = Pose::Idle; });
}

Mascot::Joints Mascot::Target(bool talks) const {
    const auto swing = [this](float perSecond) { return std::sin(2 * PI * perSecond * time); };
    const float nod = talks ? 2.5f * swing(0.7f) : 0;
    switch (pose) {
        case Pose::Idle:
            // The right arm waves between -30 and -10 while he talks and otherwise hangs at
            // ARM_DOWN.
            return {
                .head = nod, .tail = 5 * swing(0.4f), .rightArm = talks ? 10 * swing(0.9f) - 20 : ARM_DOWN};
        case Pose::Wave:
            return {.head = nod, .tail = 8 * swing(0.8f), .rightArm = 16 * swing(2) - 10};
        case Pose::ThumbsUp:
            return {.lift = 0.05f * std::abs(swing(1.2f)),
                    .head = 5,
                    .tail = 12 * swing(2),
                    .leftArm = -20,
                    .rightArm = -14};
        case Pose::Fly:
            return {.lean = -14,
                    .head = 6,
                    .tail = -14,
                    .leftArm = 12,
                    .rightArm = 6,
                    .leftLeg = -16,
                    .rightLeg = -8};
        case Pose::Walk: {
            const float step = swing(1.5f);
            return {0.02f * std::abs(step), 0,         2 * step,  8 * step, -16 * step,
                    ARM_DOWN - 16 * step,   20 * step, -20 * step};
        }
        case Pose::Dance: {
            const float beat = swing(1);
            // The legs take turns: a beat of 1 gives -14 and 0, a beat of -1 gives 0 and 14.
            return {0.07f * std::abs(beat),
                    6 * beat,
                    -8 * beat,
                    16 * swing(2),
                    35 * beat - 50,
                    30 * beat - 25,
                    -14 * std::max(0.0f, beat),
                    -14 * std::min(0.0f, beat)};
        }
    }
    return {};
}

bool Mascot::Talks() const {
    return speaking || (followsSpeech && MainSoundManager::Get().speechAudioSource->IsPlaying());
}

// Unseen, or between two poses of his idle motion.
bool Mascot::IsAtRest() const {
    return !object().IsSeen() || (!Talks() && lastPose >= 0 && Time::Now() + TIME_TOLERANCE < RestsUntil());
}

float Mascot::RestsUntil() const {
    return object().IsSeen() && lastPose >= 0 ? Time::NextPose(lastPose, IDLE_POSE_STEP) : Component::RestsUntil();
}

void Mascot::Update() {
    const bool talks = Talks();
    if (!talks && lastPose >= 0 && Time::Now() + TIME_TOLERANCE < RestsUntil()) return;
    // Measured from the last pose, not the last frame, so skipped frames don't slow the motion;
    // the first pose has nothing to measure from.
    const float seconds = lastPose >= 0 ? Time::Now() - lastPose : Time::Delta();
    lastPose = Time::Now();
    time += seconds;
    const Joints target = Target(talks);
    Follow(rig.head->rotation, target.head, seconds);
    if (posesLimbs) {
        Follow(rig.figure->position.y, target.lift * object().size.y, seconds);
        Follow(rig.figure->rotation, target.lean, seconds);
        Follow(rig.tail->rotation, target.tail, seconds);
        Follow(rig.leftArm->rotation, target.leftArm, seconds);
        Follow(rig.rightArm->rotation, target.rightArm, seconds);
        Follow(rig.leftLeg->rotation, target.leftLeg, seconds);
        Follow(rig.rightLeg->rotation, target.rightLeg, seconds);
    }
    Follow(rig.shadow->alpha, pose == Pose::Fly ? 0 : 1, seconds);
    rig.thumb->SetActive(pose == Pose::ThumbsUp);
    rig.openHand->SetActive(pose != Pose::ThumbsUp);
    MoveMouth(talks);
}

// Two waves out of step pass for syllables.
void Mascot::MoveMouth(bool talks) {
    const float syllable = 0.62f + 0.36f * std::sin(27 * time) + 0.2f * std::sin(11 * time);
    // Speech ranges over about 0.06 to 1.18, so the mouth also shuts between syllables; when
    // silent, it stays open in the livelier poses.
    const float opening = talks ? syllable : pose == Pose::Idle || pose == Pose::Walk ? 0 : 1;
    const bool isOpen = opening > 0.25f;
    rig.openMouth->SetActive(isOpen);
    rig.smile->SetActive(!isOpen);
    rig.openMouth->scale.y = opening;
}
