/*
 * Holds the boards as strings of digits and turns them into flat, row-major lists of numbers. The
 * store's constructor calls both GetData functions once and files their lists under the level
 * names, which the grid later looks up. Each puzzle is paired with its full solution, and the two
 * must agree wherever the puzzle has a digit other than 0.
 */
#include "games/math/sudoku/SudokuBoards.h"

namespace {

// Rows top to bottom, each a row of digits left to right.
std::vector<int> Cells(std::initializer_list<const char*> rows) {
    // The rows are joined without separators, so the digit at row r and column c of a 4x4 board
    // lands at r * 4 + c: in "0030", "0040" the 4 is cell 6.
    std::vector<int> cells;
    for (const char* row : rows) {
        for (const char* digit = row; *digit != '\0'; ++digit) {
            // Spaces are skipped, but another character would be stored as its distance from '0',
            // so rows may hold only digits and spaces.
            if (*digit != ' ') cells.push_back(*digit - '0');
        }
    }
    return cells;
}

SudokuBoardData Easy(std::initializer_list<const char*> puzzle, std::initializer_list<const char*> solution) {
    return {Cells(puzzle), Cells(solution)};
}

}  // namespace

std::vector<SudokuBoardData> SudokuEasyData::GetData() {
    return {
        Easy({"0030", "0040", "0400", "0100"}, {"4231", "1342", "2413", "3124"}),
        Easy({"0302", "0000", "0000", "4020"}, {"1342", "2431", "3214", "4123"}),
        Easy({"0100", "0200", "0010", "0030"}, {"4123", "3241", "2314", "1432"}),
        Easy({"0104", "0000", "0000", "4030"}, {"3124", "2413", "1342", "4231"}),
        Easy({"0000", "0204", "1040", "0000"}, {"4123", "3214", "1342", "2431"}),
        Easy({"0204", "0000", "0000", "1020"}, {"3214", "4132", "2341", "1423"}),
        Easy({"0200", "0020", "0300", "0040"}, {"1234", "3421", "4312", "2143"}),
        Easy({"0100", "0010", "0200", "0030"}, {"4123", "2314", "3241", "1432"}),
        Easy({"3000", "4000", "0001", "0004"}, {"3142", "4213", "2431", "1324"}),
        Easy({"0000", "0204", "1040", "0000"}, {"4123", "3214", "1342", "2431"}),
        Easy({"0000", "0102", "3010", "0000"}, {"2341", "4132", "3214", "1423"}),
    };
}

std::vector<SudokuBoardData> SudokuHardData::GetData() {
    // The outer braces make the list and the inner pair its single board, puzzle first and
    // solution second.
    return {{Cells({"014000030", "300510800", "080009006", "001800600", "003256400", "006007200", "900700040",
                    "005084002", "040000710"}),
             Cells({"214678935", "369512874", "587439126", "421893657", "793256481", "856147293", "932761548",
                    "175984362", "648325719"})}};
}

SudokuData::SudokuData() {
    sudokuGame.emplace(EASY, SudokuEasyData::GetData());
    sudokuGame.emplace(HARD, SudokuHardData::GetData());
}
