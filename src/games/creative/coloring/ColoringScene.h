/*
 * Declares the function that builds the colouring game in a scene.
 */
#pragma once

class Scene;

void BuildColoringScene(Scene& scene);
