/*
 * Handles a tap on one animal: the press colours the picture, passes the animal and its data to
 * the round's manager, and starts the jump. Initialize has to run first, since a press without a
 * manager is ignored.
 */
#include "games/world/footprints/Animal.h"

#include "games/world/footprints/AnimalTracking.h"

namespace Kuvo::Game::Footprints {

namespace {

constexpr const char* JUMP = "animal_jump";

}  // namespace

// The grey look stands for the template's grey material; the coloured one is the picture's own.
void Animal::Initialize(AnimalTracking& tracking, const AnimalData& data) {
    animalTracking = tracking;
    animalData = &data;
    if (!spriteRenderer) spriteRenderer = object().FindBelow<Sprite>();
    spriteRenderer->object().grey = true;
    if (!animator) animator = object().FindBelow<Animator>();
}

void Animal::OnPress(const PointerEvent&) {
    if (clicked || !animalTracking || animalTracking->tracksPlaying || !animalTracking->CanPlay()) return;
    clicked = true;
    spriteRenderer->object().grey = false;
    animalTracking->OnAnimalClicked(*this, *animalData);
    animationRoutine = StartRoutine(PlayAnimationUntilTracksComplete());
}

Routine Animal::PlayAnimationUntilTracksComplete() {
    if (!animator) co_return;
    animator->Play(JUMP);
    co_await Seconds{animator->StateLength(JUMP)};
}

// Opens the animal to another tap. The picture keeps its colour, since nothing here turns it grey
// again.
void Animal::ResetClickedStatus() {
    clicked = false;
    animationRoutine.Stop();
}

}  // namespace Kuvo::Game::Footprints
