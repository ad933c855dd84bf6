#pragma once

#include "engine/Game.h"

// Six told situations, each answered with the face that shows how one would feel.
void BuildSituationsScene(Scene& scene);
