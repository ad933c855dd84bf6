#pragma once

#include "engine/Game.h"
#include "framework/feedback/StarsCelebration.h"

// One slot of the wheel: a multiplier on the middle ring and its product on the outer ring. The two
// texts are what turn with the rings and what fly off them; the slot itself stays where it was put.
struct WheelTextNumsPair {
    static constexpr float AWAY_DISTANCE = 300;  // World units from the wheel's centre.

    Ref<Object> parent;         // The slot, with its child "AnswerHighlight".
    Ref<Object> num1Container;  // Shown at each round.
    Ref<Text> num1;
    Ref<Text> answer;              // On the face.
    Ref<Button> answerButton;      // Its object is the one that turns and flies, with the face below it.
    Ref<Animator> answerAnimator;  // On the face: trigger "Shake".
    Ref<StarsCelebration> answerStars;

    bool isQuestion = false;
    bool isCompleted = false;
    bool isNum1Animating = false;
    bool isAnswerAnimating = false;

    Object& Num1Object() const { return num1->object(); }
    Object& AnswerObject() const { return answerButton->object(); }

    // Both texts emptied and coloured.
    void Reset(Color color);
    void SetNumbersInactive();
    void SetNumbersActive();

    static bool IsNumberFlewAway(const Object& number, Vec2 center);
    bool IsBothNumbersFlewAway(Vec2 center) const;
    // The next number to fly, now marked as flying: the answer before the multiplier.
    Object* GetNumToFlyTransform(Vec2 center);
    // The numbers that still turn, each with its axis: the multiplier with the middle ring, the answer
    // with the outer ring.
    std::vector<std::pair<Object*, float>> GetNumsToRotateTransform() const;
    // Turns the number about `rotationCenter` by `angle` degrees, about the axis whose z is `direction`.
    static void RotateNumberAnimation(Object& number, float direction, float angle, Vec2 rotationCenter);
};
