#pragma once

#include "engine/Game.h"
#include "games/math/sudoku/SudokuBoards.h"

class SudokuManager;
class Shape;

// The notifications that tie the digit buttons, the squares, the grid and the game together.
struct SudokuGameEvents {
    Event<int> OnUpdateSquareNumber;  // A digit button was tapped.
    Event<int> OnSquareSelected;      // A square was tapped.
    Event<int> OnSetSquareNumber;     // A square has handled a digit.
    Event<> OnBoardCompleted;         // The whole board matches its solution.

    void UpdateSquareNumberMethod(int number) { OnUpdateSquareNumber.Raise(number); }
    void SquareSelectedMethod(int squareIndex) { OnSquareSelected.Raise(squareIndex); }
    void UpdateSetNumber(int number) { OnSetSquareNumber.Raise(number); }
    void OnBoardCompletedMethod() { OnBoardCompleted.Raise(); }
};

// One square of the board. It takes a digit while it is selected and open, checks it at once against
// the solution, and locks itself once it is right. In the picture variant each digit is a picture.
class GridSquare final : public Component {
public:
    Ref<Text> numberText;
    Ref<Shape> background;                 // Its colour is the square's normal colour.
    Ref<Object> selection;                 // Shown while the square is selected.
    std::vector<Picture> spriteTemplates;  // The picture for digit n is at n - 1.
    Ref<Object> spriteObject;
    AudioClip correctClip, incorrectClip;
    bool hasSpriteTemplate = false;
    std::vector<std::string> digits;  // How the edition writes 0 to 9.
    Ref<SudokuManager> sudokuManager;
    SudokuGameEvents* events = nullptr;

    Color redColor = Color::Bytes(209, 24, 24);
    // A slate blue that still reads at 6:1 on the white square, so the child's own entries stand out from the
    // givens.
    Color defaultColor = Color::Bytes(74, 99, 128);
    static constexpr float PULSE_TIME = 0.25f;

    bool isCorrectNumberSet() const { return squareNumber == correctNumber; }
    void SetHasDefaultValue(bool value) { hasDefaultValue = value; }
    bool GetHasDefaultValue() const { return hasDefaultValue; }
    bool IsSelected() const { return isSelected; }
    int SquareNumber() const { return squareNumber; }
    int SquareIndex() const { return squareIndex; }
    void SetSquareIndex(int index) { squareIndex = index; }
    void SetCorrectNumber(int number) { correctNumber = number; }
    void SetCorrectNumber() { squareNumber = correctNumber; }
    void SetNumber(int number);
    void SetImage(int number, bool isNumberMode);

    // From the square's button.
    void OnClicked();
    void OnSquareSelected(int index);
    void OnSetNumber(int number);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetSquareColors();
    void SetNormalColor(Color color);
    void DisplayText();
    void DisplayImage();
    void RemoveImage();
    Routine ScaleUp(float time);
    Routine ScaleDown(float time);

    Vec2 originalScale{1, 1};
    int squareNumber = 0;
    int correctNumber = 0;
    bool isSelected = false;
    int squareIndex = -1;
    bool hasDefaultValue = false;
};

// A button that enters its digit into the selected square, whatever the state of the game.
class NumberButton final : public Component {
public:
    int value = 0;
    SudokuGameEvents* events = nullptr;

    void OnClicked() const { events->UpdateSquareNumberMethod(value); }
};

// Creates, lays out and fills the squares, and tells when the whole board is solved.
class SudokuGrid final : public Component {
public:
    int difficulty = 2;  // The box size.
    int columns = 4, rows = 4;
    float every_square_offset = 0;
    bool hasNumbers = true;
    std::function<GridSquare&(Object& parent)> gridSquare;
    Vec2 startPosition{};  // Of the top-left square.
    float squareScale = 1;
    float squareGap = 0.1f;  // Between boxes.
    Ref<SudokuData> store;
    std::vector<Ref<GridSquare>> gridSquares;
    int selectedGridData = -1;
    SudokuGameEvents events;

    void SetupGrid();
    void CreateGrid();
    void SetGridNumbers(const std::string& level);
    void SetGridSquareData(const SudokuBoardData& data);
    void CheckBoardCompleted(int number);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void SpawnGridSquares();
    void SetSquarePosition();
};
