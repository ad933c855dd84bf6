/*
 * Declares the function that fills a scene with the shape game.
 */
#pragma once

class Scene;

void BuildFindShapesScene(Scene& scene);
