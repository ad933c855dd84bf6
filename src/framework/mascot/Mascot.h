#pragma once

#include "engine/scene/Object.h"

// Moves Kuvo's limbs into the current pose and his mouth with his voice. AddMascot builds him.
class Mascot final : public Component {
public:
    enum class Pose { Idle, Wave, ThumbsUp, Fly, Walk, Dance };

    struct Rig {
        Ref<Object> figure;  // Everything but the shadow.
        Ref<Object> shadow, head, tail, leftArm, rightArm, leftLeg, rightLeg;
        Ref<Object> openHand, thumb, openMouth, smile;
        Ref<Object> hair, leftEar, rightEar;
    };

    static constexpr float ARM_DOWN = -82;  // The drawing has the right arm raised.

    Pose pose = Pose::Idle;
    bool speaking = false;
    bool followsSpeech = true;  // Also speaks whenever the sound service does.
    bool posesLimbs = true;     // Off while another component, such as the walk, moves body and limbs.
    Rig rig;

    // Holds a pose for a while and then goes back to standing.
    void Perform(Pose newPose, float seconds);

private:
    // Angles in degrees from the drawing; `lift` as a share of his height.
    struct Joints {
        float lift = 0, lean = 0, head = 0, tail = 0, leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    };

    void Update() override;
    bool IsAtRest() const override;
    float RestsUntil() const override;
    bool Talks() const;
    Joints Target(bool talks) const;
    void MoveMouth(bool talks);

    float time = 0;
    float lastPose = -1;  // The game time of the last pose; paced while he does not talk.
    RoutineHandle performance;
};
