/*
 * Declares the call that fills a scene with the shapes game.
 */
#pragma once

class Scene;

void BuildShapesScene(Scene& scene);
