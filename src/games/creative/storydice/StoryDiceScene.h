/*
 * Declares the scene's builder; a forward declaration of Scene suffices here.
 */
#pragma once

class Scene;

void BuildStoryDiceScene(Scene& scene);
