/*
 * Declares the one call that builds a chest game's scene.
 */
#pragma once

#include "games/math/chests/ChestQuestions.h"

class Scene;

void BuildChestsScene(Scene& scene, ChestGame which);
