/*
 * Moves a letter through its states: a press takes it from Idle to Dragged, and a release to
 * Falling or Gliding. A glide ends in Idle; a fall ends in Landed on the basket's floor, or in a
 * glide home if the letter misses it. Reset puts the letter back to Idle from whichever state it
 * is in.
 */
#include "games/language/basket/Items.h"

#include "games/language/basket/Alphabet3Manager.h"
#include "games/language/basket/Bucket.h"

namespace {

constexpr float FALL_GRAVITY_SCALE = 6;
constexpr float GLIDE_TIME = 0.5f;
constexpr float SHRINK_TIME = 1;

}  // namespace

bool Items::IsNamed() const {
    return label->text == bucketManager->a3m->nextLetter;
}

void Items::Reset() {
    // Routines stop first, or a glide still running would go on moving the letter after it is put
    // back.
    StopAllRoutines();
    SetState(State::Idle);
    collision = false;
    // A letter that was never pressed has no stored place and stays where it is.
    object().position = initialPosition.value_or(object().position);
    object().SetScale(1);
    object().SetActive(true);
}

void Items::SetState(State next) {
    state = next;
    object().Get<RigidBody>().gravityScale = IsFalling() ? FALL_GRAVITY_SCALE : 0;
    object().z = state == State::Idle ? 0 : -1;
}

void Items::OnPress(const PointerEvent& event) {
    if (state != State::Idle) return;
    // All go off and then this one on, so that the held letter alone can touch the basket; the
    // reverse order would switch it off too.
    bucketManager->SwitchItemsBoxCollidersOff();
    BoxCollider().SetEnabled(true);
    initialPosition = object().position;
    // A letter at (10, 5) grabbed at (12, 4) gives (-2, 1), which keeps it from jumping to the
    // finger.
    mOffset = object().WorldPosition() - event.position;
    finger = event.finger;
    pointer = event.position;
    SetState(State::Dragged);
    bucketManager->a3m->OnLetterLifted(*this);
}

void Items::OnHold(const PointerEvent& event) {
    if (state == State::Dragged && event.finger == finger) pointer = event.position;
}

void Items::OnRelease(const PointerEvent& event) {
    if (state != State::Dragged || event.finger != finger) return;
    // A quick finger lets go before the physics has seen where it came to.
    object().SetWorldPosition(event.position + mOffset);
    // IsNamed is tested here too, because the overlap alone would let a wrong letter fall in.
    const bool hasJustArrived = IsNamed() && BoxCollider().Overlaps(*bucketManager->bc);
    if (std::exchange(collision, false) || hasJustArrived) return SetState(State::Falling);
    StartRoutine(ResetPositionOverTime(GLIDE_TIME));
}

void Items::LateUpdate() {
    // After the physics, which would push a held letter out of the basket.
    if (state == State::Dragged) object().SetWorldPosition(pointer + mOffset);
    // A letter let go at the basket's very edge can slip past it.
    if (!IsFalling() || !bucketManager->HasFallenPast(*this)) return;
    bucketManager->Close();
    StartRoutine(ResetPositionOverTime(GLIDE_TIME));
}

Routine Items::ResetPositionOverTime(float time) {
    SetState(State::Gliding);
    bucketManager->SwitchItemsBoxCollidersOff();
    // The stored place exists by now, since a letter can glide only after a press.
    co_await Tween::MoveTo(object(), *initialPosition, time, Ease::Linear);
    SetState(State::Idle);
    bucketManager->SwitchItemsBoxCollidersOn();
}

void Items::OnCollisionEnter(Object& other) {
    if (other.tag != "DeziCollider" || !IsFalling()) return;
    // Landed ends the fall, so neither a second touch nor LateUpdate acts on it again.
    SetState(State::Landed);
    BoxCollider().SetEnabled(false);
    bucketManager->deziCollider->SetActive(false);
    bucketManager->ScaleOverTime(SHRINK_TIME);
    bucketManager->a3m->CorrectLetterTag();
    After(SHRINK_TIME, [this] { SetInActiveDelay(); });
}

void Items::SetInActiveDelay() {
    bucketManager->Close();
    object().SetActive(false);
}
