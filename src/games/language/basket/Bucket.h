#pragma once

#include "games/language/basket/Items.h"

class Alphabet3Manager;

// The basket. Closed, it is solid: a wrong letter that touches it is a mistake. For the named letter
// it opens, and carries it over the opening first if it was dropped beside it.
class Bucket final : public Component, public CollisionHandler {
public:
    Ref<Alphabet3Manager> a3m;
    Ref<Collider> bc;
    Ref<Object> deziCollider;     // The floor inside.
    Ref<Object> deziBoxCollider;  // The walls that lead a letter down to it.
    Ref<Object> frontDezi;
    std::vector<Ref<Items>> items;
    Rect opening;
    Rect dropZone;

    void SwitchItemsBoxCollidersOn() { SetItemsColliders(true); }
    void SwitchItemsBoxCollidersOff() { SetItemsColliders(false); }
    void ScaleOverTime(float time);
    bool HasFallenPast(const Items& item) const;
    void Close();

    void OnCollisionEnter(Object& other) override;
    void OnCollisionStay(Object& other) override;
    void OnCollisionExit(Object& other) override;

private:
    void SetItemsColliders(bool enabled);
    bool CheckDropLocation(const Items& item) const;
    Vec2 RandomizeDropZone() const;
    Routine LetIn(Ref<Items> item);
    void SetOpen(bool isOpen);
};
