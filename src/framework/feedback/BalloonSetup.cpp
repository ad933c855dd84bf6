/*
 * Gives a balloon a random sideways shift and tint on its first frame, and pops and destroys it
 * when touched.
 */
#include "framework/feedback/BalloonSetup.h"

#include "engine/audio/AudioSource.h"

namespace {

constexpr Color colors[] = {
    Color::Bytes(190, 27, 77),   Color::Bytes(255, 57, 90), Color::Bytes(192, 120, 196),
    Color::Bytes(255, 255, 255), Color::Bytes(255, 207, 5), Color::Bytes(72, 209, 0),
    Color::Bytes(73, 202, 219),  Color::Bytes(255, 26, 26), Color::Bytes(255, 144, 0),
};

}  // namespace

void BalloonSetup::OnFirstFrame() {
    balloonObject->position.x += Random::Range(-offSet, offSet);
    balloonSprite->color = Random::Pick(colors);
}

void BalloonSetup::BalloonAnimation() {
    // Touches are shut off first, so a second one cannot start the pop again while the destroy
    // timer runs.
    balloonObject->takesPointer = false;
    balloonAnimator->Play("Base Layer.balloon_pop");
    object().Get<AudioSource>().Play();
    After(balloonDestroyTimer, [this] { balloonObject->Destroy(); });
}
