#pragma once

class Scene;

// The letters of the tile's set; with pictures Kuvo names each letter and shows its picture, without
// them the child hears only what the letter tells.
void BuildLetterSoundsScene(Scene& scene);
void BuildLetterListenScene(Scene& scene);
