#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Game.h"

// The stored boards. Both arrays are row major; 0 marks an empty cell of the puzzle.
struct SudokuBoardData {
    std::vector<int> unsolvedData;
    std::vector<int> solvedData;
};

// 4x4 boards with 2x2 boxes. One board is stored twice, so that it comes up twice as often.
struct SudokuEasyData {
    static std::vector<SudokuBoardData> GetData();
};

// The 9x9 board with 3x3 boxes.
struct SudokuHardData {
    static std::vector<SudokuBoardData> GetData();
};

// The boards of a sudoku scene by level, "Easy" and "Hard". The store fills itself as it is made, so
// that it is full whenever the grid asks, whatever the order in which the scene's parts start.
class SudokuData final : public Component {
public:
    static constexpr const char* EASY = "Easy";
    static constexpr const char* HARD = "Hard";

    SudokuData();

    std::map<std::string, std::vector<SudokuBoardData>> sudokuGame;
};
