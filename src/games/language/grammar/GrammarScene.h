/*
 * Declares the function that fills a scene with the grammar walk.
 */
#pragma once

class Scene;

void BuildGrammarScene(Scene& scene);
