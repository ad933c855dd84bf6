/*
 * Animates the throw of a die: a jump, a spin with fading bounces that reveals a random face, and
 * a turn back to upright. BounceAndRoll awaits these steps in order, and isRolled turns true only
 * after the last. ResetDice can break off the throw at any step.
 */
#include "games/creative/storydice/DiceManager.h"

#include "framework/MainSoundManager.h"

namespace {

constexpr float JUMP_HEIGHT = 4;
constexpr float JUMP_SCALE = 1.15f;
constexpr float RISE_TIME = 0.2f;
constexpr float FALL_TIME = 0.3f;
constexpr float BOUNCE_DECAY = 0.75f;
// A spin of 1.2 seconds shows its face after 1.
constexpr float FACE_SHOWS_AT = 1 / 1.2f;  // Of the spin.
constexpr float SETTLE_TIME = 0.3f;

}  // namespace

void DiceManager::ResetDice() {
    // Stopped first, or the routine would go on moving the body that is reset below.
    rolling.Stop();
    isRolled = false;
    body->position = {};
    body->rotation = 0;
    body->SetScale(1);
    ShowFace(false);
}

void DiceManager::ShowFace(bool shown) {
    rollingDice->SetActive(!shown);
    rolledDice->SetActive(shown);
    shadowSprite->SetActive(shown);
}

Routine DiceManager::BounceAndRoll() {
    isRolled = false;
    ShowFace(false);
    MainSoundManager::Get().PlaySoundEffect(bounceClip);
    const auto lift = [this](float share) {
        body->position.y = JUMP_HEIGHT * share;
        body->SetScale(Lerp(1.0f, JUMP_SCALE, share));
    };
    co_await Tween::Run(RISE_TIME, Ease::Linear, lift);
    // Runs the rise backwards, from full height to the ground.
    co_await Tween::Run(FALL_TIME, Ease::Linear, [lift](float share) { lift(1 - share); });
    co_await RollDice();

    // Drops whole turns: 1000 degrees become -80, so settling turns the die by 80 and not by 1000.
    body->rotation = std::remainder(body->rotation, 360.0f);
    co_await Tween::To(Prop::Rotation(*body), 0, SETTLE_TIME, Ease::Linear);
    // Set before the event, so listeners find the die already rolled.
    isRolled = true;
    onLanded.Raise();
}

Routine DiceManager::RollDice() {
    MainSoundManager::Get().PlaySoundEffect(diceRollClip);
    const float direction = Random::Chance(0.5f) ? 1 : -1;
    co_await Tween::Run(rollDuration, Ease::Linear, [this, direction](float share) {
        body->rotation = direction * rollSpeed * rollDuration * share;
        body->position.y = HeightAfter(rollDuration * share);
        // The share stays past the mark on later frames; the second test keeps the face from being
        // picked again.
        if (share >= FACE_SHOWS_AT && !rolledDice->IsActive()) {
            diceImage->picture = Random::Pick(faces);
            ShowFace(true);
        }
    });
}

float DiceManager::HeightAfter(float seconds) const {
    // Also keeps a bounceDuration of 0 from reaching the division.
    if (seconds >= bounceDuration) return 0;
    float bouncesDone = 0;
    // The whole part counts finished bounces and the rest is the place within the current one.
    // With 2 bounces in 1 second, 0.75 seconds gives 1.5: the top of the second bounce, at 0.75 of
    // bounceHeight.
    const float phase = std::modf(seconds / bounceDuration * static_cast<float>(bounceCount), &bouncesDone);
    return bounceHeight * std::pow(BOUNCE_DECAY, bouncesDone) * std::sin(phase * PI);
}
