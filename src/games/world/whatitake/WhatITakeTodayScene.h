/*
 * Declares the function that fills a scene with this game.
 */
#pragma once

#include "engine/scene/Scene.h"

void BuildWhatITakeTodayScene(Scene& scene);
