/*
 * Declares the function that fills a scene with the rebus game.
 */
#pragma once

class Scene;

void BuildRebusScene(Scene& scene);
