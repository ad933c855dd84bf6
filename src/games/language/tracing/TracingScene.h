/*
 * Declares the functions that each fill a scene with one tracing game.
 */
#pragma once

class Scene;

void BuildLetterTracingScene(Scene& scene);
void BuildMoreLetterTracingScene(Scene& scene);
void BuildNumberTracingScene(Scene& scene);
void BuildObjectTracingScene(Scene& scene);
