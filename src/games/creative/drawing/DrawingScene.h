/*
 * Declares the function that fills a scene with the drawing game.
 */
#pragma once

class Scene;

void BuildDrawingScene(Scene& scene);
