#pragma once

#include "engine/draw/Stage.h"

// Something that the pointer can land on: a HitArea, or a Collider whose object has a TouchHandler.
struct Hit {
    Object* object = nullptr;
    bool isCollider = false;
    Rect bounds = {};  // In window pixels.
};

// Everything pressable at a window pixel, nearest first.
std::vector<Hit> HitsAt(Vec2 pixel, const std::vector<Staged>& stage = StageScenes());

// The pressable side of one object, if it has one.
std::optional<Hit> AsHit(const Staged& staged);
