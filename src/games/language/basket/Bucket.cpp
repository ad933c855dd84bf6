/*
 * Switches the basket between a solid outside and an open inside. A touch by the named letter only
 * sets its collision flag, which Items reads when the finger lets go; once that letter falls
 * against the solid collider, LetIn opens the basket. Items calls Close after the letter has
 * landed and shrunk, or has fallen past.
 */
#include "games/language/basket/Bucket.h"

#include "games/language/basket/Alphabet3Manager.h"

namespace {

constexpr float CARRY_SPEED = 100;

}  // namespace

void Bucket::OnCollisionEnter(Object& other) {
    Items* item = other.Find<Items>();
    if (!item) return;
    if (item->IsNamed()) {
        item->collision = true;
    } else {
        a3m->WrongLetterTag();
    }
}

void Bucket::OnCollisionStay(Object& other) {
    Items* item = other.Find<Items>();
    // LetIn turns bc off, so testing bc keeps further contact from starting a second carry.
    if (item && item->IsFalling() && bc->IsEnabled()) StartRoutine(LetIn(item));
}

void Bucket::OnCollisionExit(Object& other) {
    if (Items* item = other.Find<Items>()) item->collision = false;
}

bool Bucket::CheckDropLocation(const Items& item) const {
    const Vec2 at = item.object().WorldPosition();
    // The bounds are strict: a letter exactly on the edge counts as outside and is carried in.
    return at.x > opening.min.x && at.x < opening.max.x && at.y > opening.min.y && at.y < opening.max.y;
}

Vec2 Bucket::RandomizeDropZone() const {
    return {Random::Range(dropZone.min.x, dropZone.max.x), Random::Range(dropZone.min.y, dropZone.max.y)};
}

Routine Bucket::LetIn(Ref<Items> item) {
    // All the letters stop colliding for the carry; only the falling one gets its collider back,
    // just before the inside opens.
    SwitchItemsBoxCollidersOff();
    bc->SetEnabled(false);
    if (!CheckDropLocation(*item)) {
        const Vec2 from = item->object().WorldPosition(), to = RandomizeDropZone();
        // The speed is constant, so 50 units take 0.5 seconds.
        co_await Tween::Run(Distance(from, to) / CARRY_SPEED, Ease::Linear,
                            [=](float t) { item->object().SetWorldPosition(Lerp(from, to, t)); });
    }
    item->BoxCollider().SetEnabled(true);
    SetOpen(true);
}

bool Bucket::HasFallenPast(const Items& item) const {
    return item.object().WorldBounds().max.y < bc->WorldBounds().min.y;
}

void Bucket::Close() {
    SetOpen(false);
}

void Bucket::SetOpen(bool isOpen) {
    // bc goes off as the inner pieces come on; left solid, it would keep the letter from the floor
    // inside.
    bc->SetEnabled(!isOpen);
    deziCollider->SetActive(isOpen);
    deziBoxCollider->SetActive(isOpen);
    frontDezi->layer = isOpen ? Layer::Foreground : Layer::Background;
}

void Bucket::SetItemsColliders(bool enabled) {
    for (const Ref<Items>& item : items) item->BoxCollider().SetEnabled(enabled);
}

void Bucket::ScaleOverTime(float time) {
    for (const Ref<Items>& item : items)
        StartRoutine(Tween::To(Prop::Scale(item->object()), 0, time, Ease::Linear));
}
