#pragma once

#include "engine/scene/Scene.h"

// Level 0 meets the birds, level 1 finds the named bird, level 2 the one that sings.
void BuildBirdsScene(Scene& scene, int level);
