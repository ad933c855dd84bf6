#pragma once

class Scene;

// The leaves to listen to (level 0), or the basket to fill (level 3).
void BuildEggLeafScene(Scene& scene, int level);
