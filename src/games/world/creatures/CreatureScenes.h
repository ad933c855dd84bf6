#pragma once

class Scene;

enum class Creatures { Animals, Bugs };

// Tap twelve creatures, six at a time, to hear them.
void BuildListenScene(Scene& scene, Creatures creatures);
// Find the creature that Kuvo asks for among four.
void BuildFindScene(Scene& scene, Creatures creatures);
