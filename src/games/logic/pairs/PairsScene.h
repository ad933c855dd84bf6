#pragma once

class Scene;

// Memory pairs at a level from 0 to 3.
void BuildPairsScene(Scene& scene, int level);
