/*
 * Turns pointer movement into a spin of three rings and sends the numbers off the wheel while it
 * turns. AllowRotation opens it, and until then Update does nothing. In each frame
 * MouseRotationHandler takes the speed from the drag, or keeps the last speed after the release,
 * and ApplyRotation turns the rings, ticks, sets the star rate and moves the numbers. Rings and
 * slot pairs belong to the game manager, which is told of the end through EndSessionPublic.
 */
#include "games/math/wheel/FortuneWheel.h"

#include "engine/audio/AudioSource.h"
#include "engine/draw/Trail.h"
#include "games/math/wheel/MultiplicationWheelGameManager.h"

namespace {

constexpr float DEGREES_PER_PIXEL = 0.1f;  // Of the pointer's speed in pixels a second.
constexpr int DEGREES_PER_STAR = 4;        // Stars a second: whole degrees a second over this.
constexpr float MOVING = 0.01f;            // Degrees a second under which the wheel stands.
constexpr float TOUCHING = 1e-5f;          // A number this near the centre has no way out.
constexpr float TUTORIAL_PAUSE = 1;
constexpr float TUTORIAL_REST = 5;
constexpr int TUTORIAL_PLAYS = 2;

}  // namespace

void FortuneWheel::OnFirstFrame() {
    gm = MultiplicationWheelGameManager::Instance();
    starsThrower->stars->Stop();
}

void FortuneWheel::AllowRotation() {
    // Fetched here too, in case the wheel is opened before its own first frame has run.
    if (!gm) gm = MultiplicationWheelGameManager::Instance();
    allowRotation = true;
    starsThrower->stars->Play();
    StartRoutine(PlayTutorial());
    TickSource().clip = wheelSpinSound;
}

Vec2 FortuneWheel::Center() const {
    return gm->centralWheel->WorldPosition();
}

AudioSource& FortuneWheel::TickSource() const {
    // The manager's own object must carry an AudioSource, because the ticks sound through it.
    return gm->object().Get<AudioSource>();
}

// The hand shows the gesture twice, then rests, until the child first presses. A press hides the hand
// at once; the pair of plays under way runs on.
Routine FortuneWheel::PlayTutorial() {
    Object& hand = tutorialAnimator->object();
    Trail* trail = hand.FindBelow<Trail>();
    while (!userInteracted) {
        for (int play = 0; play < TUTORIAL_PLAYS; ++play) {
            hand.SetActive(true);
            co_await NextFrame{};
            if (trail) {
                trail->object().SetActive(true);
                // Without this the trail would be drawn from the end of the last swipe across to
                // the start of this one.
                trail->Clear();
            }
            // One frame has gone by since the hand appeared, so it comes off the length and the
            // hand vanishes as the swipe ends.
            co_await Seconds{tutorialAnimator->StateLength() - Time::Delta()};
            if (trail) trail->object().SetActive(false);
            hand.SetActive(false);
            co_await Seconds{TUTORIAL_PAUSE};
        }
        co_await Seconds{TUTORIAL_REST};
    }
}

void FortuneWheel::Update() {
    if (allowRotation) MouseRotationHandler();
}

// A move of 30 pixels in 0.02 seconds is 1500 pixels a second and gives 150 degrees a second. The
// caller multiplies by the same frame time again, so the wheel turns 3 degrees for those 30 pixels
// at any frame rate.
float FortuneWheel::CalculateAngularVelocity(Vec2 lastPosition, Vec2 currentPosition) {
    return Distance(lastPosition, currentPosition) / Time::Delta() * DEGREES_PER_PIXEL;
}

// A press anywhere takes hold of the wheel, and a finger held still stops it.
void FortuneWheel::MouseRotationHandler() {
    const InputSystem& input = Input();
    if (input.WasPressed()) {
        userInteracted = true;
        tutorialAnimator->object().SetActive(false);
        isDragging = true;
        // Taken afresh at the press, so that the next frame measures from here and not from where
        // the last drag ended.
        lastTouchPosition = input.Pixel();
    } else if (input.IsHeld() && isDragging) {
        angularVelocity = CalculateAngularVelocity(lastTouchPosition, input.Pixel());
        lastTouchPosition = input.Pixel();
        ApplyRotation(angularVelocity * Time::Delta(), false);
    } else if (input.WasReleased()) {
        isDragging = false;
    }
    // The release clears isDragging just above, so the coast begins in that same frame with the
    // speed of the last held one.
    if (!isDragging && std::abs(angularVelocity) > MOVING)
        ApplyRotation(angularVelocity * Time::Delta(), true);
}

void FortuneWheel::ApplyRotation(float angle, bool rotationSlowdown) {
    if (!allowRotation || isAllNumbersFlewAway) return;
    const Vec2 center = Center();
    std::vector<WheelTextNumsPair>& pairs = gm->wheelTextNumsPairs;
    // Tested before anything moves, and the result is kept: later calls return at the top, so the
    // session is ended only once. An empty list counts as all flown.
    isAllNumbersFlewAway = std::ranges::all_of(
        pairs, [center](const WheelTextNumsPair& pair) { return pair.IsBothNumbersFlewAway(center); });
    if (isAllNumbersFlewAway) {
        TickSource().Stop();
        gm->EndSessionPublic();
        return;
    }

    gm->outerWheel->rotation += angle;
    gm->centralWheel->rotation += angle;
    gm->middleWheel->rotation -= angle;

    rotateToTick += std::abs(angle);
    // Both conditions must hold, and a tick that comes too soon keeps its degrees. Steps of 20
    // degrees tick at 40, and the sum then restarts from zero. Above 360 degrees a second the
    // delay sets the pace, at ten ticks a second or fewer.
    if (rotateToTick > TICK_ANGLE && Time::Now() - lastSoundTime >= soundDelay) {
        TickSource().Play();
        lastSoundTime = Time::Now();
        rotateToTick = 0;
    }
    // Both steps drop the fraction: 150 degrees a second gives 37 stars, and less than 4 gives
    // none.
    starsThrower->stars->style.rate =
        static_cast<float>(static_cast<int>(std::abs(angularVelocity)) / DEGREES_PER_STAR);

    // Random keys shuffle the pairs on each call, so the next number to leave comes from a random
    // slot.
    std::vector<std::pair<float, WheelTextNumsPair*>> order;
    for (WheelTextNumsPair& pair : pairs) order.emplace_back(Random::Range(0.0f, 1.0f), &pair);
    std::ranges::sort(order, {}, &std::pair<float, WheelTextNumsPair*>::first);
    for (const auto& [key, pair] : order) {
        if (!flyingNumber && !pair->IsBothNumbersFlewAway(center)) {
            // A pair may offer no number; flyingNumber then stays empty and the next pair in the
            // order is asked.
            Object* chosen = pair->GetNumToFlyTransform(center);
            flyingNumber = chosen;
            for (const auto& [number, axis] : pair->GetNumsToRotateTransform())
                WheelTextNumsPair::RotateNumberAnimation(*number, axis, angle, center);
            if (chosen) NumberFlyAnimation(*chosen);
        } else if (flyingNumber && WheelTextNumsPair::IsNumberFlewAway(*flyingNumber, center)) {
            flyingNumber = nullptr;
            for (const auto& [number, axis] : pair->GetNumsToRotateTransform())
                WheelTextNumsPair::RotateNumberAnimation(*number, axis, angle, center);
        } else {
            // Reached once for each remaining pair, so the flying number takes several steps in
            // one frame.
            if (flyingNumber) NumberFlyAnimation(*flyingNumber);
            for (const auto& [number, axis] : pair->GetNumsToRotateTransform())
                WheelTextNumsPair::RotateNumberAnimation(*number, axis, angle, center);
        }
    }

    // From 150 degrees a second this takes about 270 frames to fall to 10. The speed then holds,
    // so a wheel let go keeps turning and can shed its last numbers without another drag.
    if (rotationSlowdown && std::abs(angularVelocity) > SLOWEST_COAST) angularVelocity *= SLOWDOWN;
}

// Straight out from the centre at a tenth of the wheel's speed, spinning as it goes.
void FortuneWheel::NumberFlyAnimation(Object& number) const {
    const Vec2 position = number.WorldPosition();
    const Vec2 toCenter = Center() - position;
    const Vec2 direction = Length(toCenter) <= TOUCHING ? Vec2{} : Normalized(toCenter);
    // The direction points inwards, so it is subtracted to go outwards.
    number.SetWorldPosition(position - direction * FLY_SPEED_SHARE * angularVelocity * Time::Delta());
    number.rotation += angularVelocity * Time::Delta();
}
