#pragma once

#include "engine/Game.h"
#include "engine/input/Collider.h"
#include "framework/drag/DropZone.h"

namespace Kuvo::Game::Train {

// One car. A car with a doorway can carry a number; a bare engine has none of these parts.
class TrainCar final : public Component {
public:
    Ref<Animator> doorsAnimator;
    Ref<Animator> numberAnimator;
    Ref<Text> number;
    Ref<DropZone> dropZone;

    void OpenDoors() { doorsAnimator->SetBool("IsOpen", true); }
    void CloseDoors() { doorsAnimator->SetBool("IsOpen", false); }
    void DoNumberAnimation() { numberAnimator->SetTrigger("DoAction"); }
};

}  // namespace Kuvo::Game::Train
