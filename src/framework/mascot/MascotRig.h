#pragma once

#include "framework/mascot/KuvoFaceAnimator.h"
#include "framework/mascot/Mascot.h"

class KuvoWalkAnimation;

// Builds Kuvo, blinking and swaying, `height` units tall. His object has a KuvoFaceAnimator, and
// children of `rig.head` move with his head: give a hat the FILL placement and a 300x380 picture.
Mascot& AddMascot(Object& parent, float height, Placement placement = {});

// Gives him a walk on the spot, which moves his body and limbs in place of his poses from now on.
KuvoWalkAnimation& AddWalkCycle(Mascot& mascot);
