/*
 * Declares the function that builds the first-letter game into a scene.
 */
#pragma once

class Scene;

void BuildFirstLetterScene(Scene& scene);
