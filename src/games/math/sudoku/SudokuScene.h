#pragma once

class Scene;

// A 4x4 board of digits or of pictures, or a 9x9 board of digits.
enum class SudokuVariant { Pictures, Digits, Large };

void BuildSudokuScene(Scene& scene, SudokuVariant variant);
