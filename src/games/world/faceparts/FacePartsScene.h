#pragma once

#include "engine/Game.h"

// A large face whose ears, hair, eyes, nose, mouth and tongue move and speak when touched.
void BuildFacePartsScene(Scene& scene);
