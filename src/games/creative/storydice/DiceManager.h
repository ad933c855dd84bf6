#pragma once

#include "engine/Game.h"

// One picture die: it jumps, spins and lands upright on a random face. Lengths are in its own units.
class DiceManager final : public Component {
public:
    Ref<Object> body;  // Moves and turns; holds the next two.
    Ref<Object> rollingDice;
    Ref<Object> rolledDice;
    Ref<Sprite> diceImage;
    Ref<Object> shadowSprite;
    std::vector<Picture> faces;
    AudioClip diceRollClip;
    AudioClip bounceClip;

    float rollDuration = 3;
    float rollSpeed = 720;  // Degrees a second.
    int bounceCount = 3;
    float bounceHeight = 2.5f;
    float bounceDuration = 0.75f;  // Of all bounces.

    Event<> onLanded;

    void Roll() { rolling = StartRoutine(BounceAndRoll()); }
    // Cuts a roll off and leaves the die blank, in its place.
    void ResetDice();
    bool IsRolling() const { return rolling.IsRunning(); }
    bool IsRolled() const { return isRolled; }

private:
    Routine BounceAndRoll();
    Routine RollDice();
    float HeightAfter(float seconds) const;
    void ShowFace(bool shown);

    RoutineHandle rolling;
    bool isRolled = false;
};
