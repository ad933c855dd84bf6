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
    };

    Pose pose = Pose::Idle;
    bool speaking = false;
    bool followsSpeech = true;  // Also speaks whenever the sound service does.
    Rig rig;

    // Holds a pose for a while and then goes back to standing.
    void Perform(Pose newPose, float seconds);

private:
    // Angles in degrees from the drawing; `lift` as a share of his height.
    struct Joints {
        float lift = 0, lean = 0, head = 0, tail = 0, leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    };

    void Update() override;
    Joints Target(bool talks) const;
    void MoveMouth(bool talks);

    float time = 0;
    RoutineHandle performance;
};
