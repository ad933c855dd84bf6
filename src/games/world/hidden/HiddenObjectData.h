#pragma once

#include "engine/Game.h"

namespace Kuvo::Game::Hidden {

class ChristmasGameHiddenObject;

// One thing that the room can hide.
struct HiddenObjectData {
    Picture image;
    std::string findClipName;  // The key of the line that asks for it.
    AudioClip findClip;
    std::string foundClipName;  // The key of the line that names it found; its length times the reveal.
    AudioClip foundClip;
    bool isFound = false;
    std::vector<Ref<ChristmasGameHiddenObject>> forbiddenHidingPlaces;  // Empty: any place.
};

}  // namespace Kuvo::Game::Hidden
