/*
 * Declares the call that fills a scene with the ruler game.
 */
#pragma once

class Scene;

void BuildRulerScene(Scene& scene);
