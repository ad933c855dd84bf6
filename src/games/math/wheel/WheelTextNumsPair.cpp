/*
 * Turns a pair of numbers about the wheel's centre and hands them out one at a time to fly off it.
 * GetNumToFlyTransform marks a number as flying, and from then on GetNumsToRotateTransform leaves
 * it out, so the two movements don't compete for one position. Reset empties the texts but leaves
 * those marks as they are.
 */
#include "games/math/wheel/WheelTextNumsPair.h"

namespace {

constexpr float MIDDLE_RING_AXIS = -1;
constexpr float OUTER_RING_AXIS = 1;

// Plain rotation matrix: (1, 0) turned by 90 degrees gives (0, 1).
Vec2 Turned(Vec2 v, float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

void WheelTextNumsPair::Reset(Color color) {
    for (Text* text : {num1.Get(), answer.Get()}) {
        text->text.clear();
        text->style.color = color;
    }
}

void WheelTextNumsPair::SetNumbersInactive() {
    Num1Object().SetActive(false);
    AnswerObject().SetActive(false);
}

void WheelTextNumsPair::SetNumbersActive() {
    Num1Object().SetActive(true);
    AnswerObject().SetActive(true);
}

bool WheelTextNumsPair::IsNumberFlewAway(const Object& number, Vec2 center) {
    return Distance(number.WorldPosition(), center) > AWAY_DISTANCE;
}

bool WheelTextNumsPair::IsBothNumbersFlewAway(Vec2 center) const {
    return IsNumberFlewAway(Num1Object(), center) && IsNumberFlewAway(AnswerObject(), center);
}

Object* WheelTextNumsPair::GetNumToFlyTransform(Vec2 center) {
    // The mark is set before returning, so the next call goes on to the multiplier. A number
    // already past AWAY_DISTANCE is passed over unmarked.
    if (!isAnswerAnimating && !IsNumberFlewAway(AnswerObject(), center)) {
        isAnswerAnimating = true;
        return &AnswerObject();
    }
    if (!isNum1Animating && !IsNumberFlewAway(Num1Object(), center)) {
        isNum1Animating = true;
        return &Num1Object();
    }
    return nullptr;
}

std::vector<std::pair<Object*, float>> WheelTextNumsPair::GetNumsToRotateTransform() const {
    std::vector<std::pair<Object*, float>> turning;
    if (!isNum1Animating) turning.emplace_back(&Num1Object(), MIDDLE_RING_AXIS);
    if (!isAnswerAnimating) turning.emplace_back(&AnswerObject(), OUTER_RING_AXIS);
    return turning;
}

// The numbers' parent stands upright, so a turn in the world is the same turn of the number itself.
void WheelTextNumsPair::RotateNumberAnimation(Object& number, float direction, float angle,
                                              Vec2 rotationCenter) {
    const float degrees = direction * angle;
    // Turning the offset, not the position itself, keeps the number at the same distance from the
    // centre.
    number.SetWorldPosition(rotationCenter + Turned(number.WorldPosition() - rotationCenter, degrees));
    number.rotation += degrees;
}
