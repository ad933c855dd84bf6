#pragma once

#include "engine/Game.h"

// Six faces to tap and hear named.
void BuildEmotionsScene(Scene& scene);
