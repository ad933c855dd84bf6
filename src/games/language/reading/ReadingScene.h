/*
 * Declares the function that sets up the reading game in a scene.
 */
#pragma once

class Scene;

void BuildReadingScene(Scene& scene);
