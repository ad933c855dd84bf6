/*
 * Declares the call that builds the typing game into a scene.
 */
#pragma once

class Scene;

void BuildTypingScene(Scene& scene);
