/*
 * Three builders that each take the caller's Scene by reference, so a forward declaration is
 * enough.
 */
#pragma once

class Scene;

void BuildLetterBasketScene(Scene& scene);
void BuildConsonantBasketScene(Scene& scene);
void BuildNumberBasketScene(Scene& scene);
