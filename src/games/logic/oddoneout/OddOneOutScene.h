#pragma once

class Scene;

// Odd one out, with pictures or, in the word-first variant, with the things' written names.
void BuildOddOneOutScene(Scene& scene, bool isTextFirst);
