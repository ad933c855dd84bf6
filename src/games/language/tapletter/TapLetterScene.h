/*
 * Declares the builders of the letter and number tapping scenes.
 */
#pragma once

class Scene;

void BuildTapLetterScene(Scene& scene);
void BuildTapNumberScene(Scene& scene);
