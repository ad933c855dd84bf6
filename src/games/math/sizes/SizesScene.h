/*
 * Declares one function that takes a scene by reference, so a forward declaration suffices.
 */
#pragma once

class Scene;

void BuildSizesScene(Scene& scene);
