#pragma once

#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"

class EggLeafGameManager;

// The basket's opening. A leaf let go in it is judged: the asked leaf drops in and stays, any other
// jumps back to where the wind left it. The basket glows from the round's first drag until it is answered.
class LeafBucketManager final : public Component, public TriggerHandler {
public:
    Ref<EggLeafGameManager> lm;
    Ref<Collider> basketBottom;  // Solid only while the asked leaf drops onto it.

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

private:
    void Update() override;
};
