#pragma once

#include "engine/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"

class PuzzleManager;

// One tile of the puzzle. A tap turns it a quarter turn counter-clockwise while the puzzle takes taps.
// Its turn is kept as a whole number of quarters, so that an upright tile is known exactly; the game
// sets this object's rotation, and `face`, which holds the picture, eases each turn in.
class TouchTileRotate final : public Component, public TouchHandler {
public:
    static constexpr float EASE_SPEED = 900;  // Degrees a second.

    AudioClip RotationClickSound;
    float soundVolume = 0.8f;
    Ref<PuzzleManager> puzzleManager;
    Ref<Object> face;
    Ref<Sprite> sprite;
    Ref<Animator> animator;  // The boolean "isCompleted" plays the whole picture's cheer; it moves `face`.
    Ref<AudioSource> audioSource;

    // Adds k quarter turns.
    void Turn(int quarters);
    int QuarterTurns() const { return quarterTurns; }
    bool IsUpright() const { return quarterTurns == 0; }

private:
    void OnFirstFrame() override;
    void Update() override;
    void OnPress(const PointerEvent& event) override;

    int quarterTurns = 0;  // From 0 to 3.
    float easing = 0;      // Degrees that `face` still lags behind.
};
