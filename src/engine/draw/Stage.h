#pragma once

#include "engine/draw/DrawItem.h"
#include "engine/scene/Object.h"

// An active object as it lies on the screen, with all that it inherits worked out.
struct Staged {
    Object* object = nullptr;
    Affine toScreen;  // For the pointer.
    Affine drawn;     // With the emphasis.
    Clip clip;
    float alpha = 1;
    bool grey = false;
    bool takesPointer = true;
    Layer layer = Layer::Default;
    int order = 0;
    float z = 0;
};

// The active objects of all scenes that have components, from back to front.
std::vector<Staged> StageScenes();

// Everything to be seen now, from back to front.
std::vector<DrawItem> CollectDrawItems(bool fullQuality);
