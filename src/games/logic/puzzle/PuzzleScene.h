#pragma once

class Scene;

// The tile-rotation puzzle: 4 tiles at level 1, 9 at level 2.
void BuildPuzzleScene(Scene& scene, int level);
