/*
 * Declares the builders of the two video galleries, tales and dances.
 */
#pragma once

class Scene;

void BuildTalesScene(Scene& scene);
void BuildDancesScene(Scene& scene);
