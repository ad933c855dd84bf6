/*
 * Checks that each puzzle in the store has a single solution and that it equals the stored one.
 * Solver counts solutions by backtracking, and the test asks for at most two, as a second one
 * already settles the question.
 */
#include <gmock/gmock.h>

#include "games/math/sudoku/SudokuBoards.h"

namespace {

// Counts the solutions of a puzzle, up to `limit`, by trying each digit in the first empty cell.
struct Solver {
    int box;
    // Members are initialised in the order they are declared, so this has to come after box. A box
    // of 3 gives a side of 9.
    int side = box * box;
    std::vector<int> cells;
    std::vector<int> found;

    bool Allows(int cell, int digit) const {
        const int row = cell / side, column = cell % side;
        // Whole-number division finds the corner of the cell's box: with box 3, cell 40 is row 4,
        // column 4, and its box starts at row 3, column 3.
        const int top = row / box * box, left = column / box * box;
        for (int i = 0; i < side; ++i) {
            if (cells[row * side + i] == digit || cells[i * side + column] == digit) return false;
            if (cells[(top + i / box) * side + left + i % box] == digit) return false;
        }
        return true;
    }

    // Recurses once for each digit that fits. The givens are not checked against each other, only
    // the digits placed here against what is already in the grid.
    int Count(int limit) {
        const auto empty = std::ranges::find(cells, 0);
        if (empty == cells.end()) {
            found = cells;
            return 1;
        }
        const int cell = static_cast<int>(empty - cells.begin());
        int count = 0;
        for (int digit = 1; digit <= side && count < limit; ++digit) {
            if (!Allows(cell, digit)) continue;
            cells[cell] = digit;
            // Asks only for the solutions still wanted, so the total stays within the limit and
            // the search ends early.
            count += Count(limit - count);
            // The cell must be empty again before the next digit, and for the caller, which goes
            // on searching in the same grid.
            cells[cell] = 0;
        }
        return count;
    }
};

struct Level {
    const char* name;
    int box;
    std::size_t boards;
    std::ptrdiff_t givens;
};

TEST(SudokuBoards, EachStoredPuzzleHasExactlyOneSolutionAndItIsTheStoredOne) {
    // The store is full as soon as it is made, before the first frame that a grid could ask in.
    const SudokuData store;
    for (const Level level : {Level{SudokuData::EASY, 2, 11, 4}, Level{SudokuData::HARD, 3, 1, 31}}) {
        const std::vector<SudokuBoardData>& boards = store.sudokuGame.at(level.name);
        ASSERT_EQ(boards.size(), level.boards) << level.name;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            SCOPED_TRACE(fmt::format("{} board {}", level.name, i + 1));
            const SudokuBoardData& board = boards[i];
            const std::size_t cells = static_cast<std::size_t>(level.box * level.box * level.box * level.box);
            ASSERT_EQ(board.unsolvedData.size(), cells);
            ASSERT_EQ(board.solvedData.size(), cells);
            EXPECT_EQ(std::ranges::count_if(board.unsolvedData, [](int cell) { return cell != 0; }),
                      level.givens);

            Solver solver{.box = level.box, .cells = board.unsolvedData};
            EXPECT_EQ(solver.Count(2), 1);
            // Solver keeps the last full grid it reached, which is the only one if the count above
            // is 1.
            EXPECT_EQ(solver.found, board.solvedData);
        }
    }
    EXPECT_EQ(store.sudokuGame.at(SudokuData::EASY)[4].unsolvedData,
              store.sudokuGame.at(SudokuData::EASY)[9].unsolvedData)
        << "one board is stored twice";
}

}  // namespace
