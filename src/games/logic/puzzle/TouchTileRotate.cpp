/*
 * Turns a puzzle tile by quarters: the object's angle jumps at once, while the face inside it
 * catches up frame by frame.
 */
#include "games/logic/puzzle/TouchTileRotate.h"

#include "games/logic/puzzle/PuzzleManager.h"

void TouchTileRotate::OnFirstFrame() {
    puzzleManager = Scenes().FindWithTag<PuzzleManager>(BaseSessionedGameManager::TAG);
}

void TouchTileRotate::Turn(int quarters) {
    quarterTurns = ((quarterTurns + quarters) % 4 + 4) % 4;
    object().rotation = 90.0f * static_cast<float>(quarterTurns);
    // From rest at 3 quarters, one more gives 0 with an easing of -90: the object stands upright,
    // yet the face still shows 270 degrees.
    easing -= 90.0f * static_cast<float>(quarters);
}

void TouchTileRotate::Update() {
    if (easing == 0 || !face) return;
    easing = MoveTowards(easing, 0.0f, EASE_SPEED * Time::Delta());
    face->rotation = easing;
}

void TouchTileRotate::OnPress(const PointerEvent&) {
    if (!puzzleManager || !puzzleManager->clickCheck) return;
    Turn(1);
    if (audioSource) {
        audioSource->volume = soundVolume;
        audioSource->PlayOneShot(RotationClickSound);
    }
    if (!puzzleManager->GetIsRandomRotaion()) puzzleManager->CheckToEndRound();
}
