/*
 * Declares the scene's builder; a forward declaration of Scene is enough.
 */
#pragma once

class Scene;

void BuildWordGuessScene(Scene& scene);
