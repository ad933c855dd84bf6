/*
 * Runs the board: it spawns and fills the squares, takes taps and digits, and reports when the
 * board is solved. A tapped square announces its index to all squares, so that one stays selected;
 * a digit is likewise sent to all, and the selected open square takes it. Each square then reports
 * back, and the grid compares the whole board with its solution. All of this passes through the
 * SudokuGameEvents object owned by the grid, to which the squares hold a plain pointer.
 */
#include "games/math/sudoku/SudokuGrid.h"

#include "engine/draw/Shape.h"
#include "games/math/sudoku/SudokuManager.h"

namespace {

// Compares by squared distance over all four channels, alpha included, so two colours match when
// they lie less than 0.00001 apart and float rounding does no harm.
bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void GridSquare::OnEnabled() {
    // events must be set before this runs. OnDisabled removes the same two handlers, so a new
    // subscription needs its counterpart there.
    events->OnUpdateSquareNumber.Add(this, &GridSquare::OnSetNumber);
    events->OnSquareSelected.Add(this, &GridSquare::OnSquareSelected);
}

void GridSquare::OnDisabled() {
    events->OnUpdateSquareNumber.Remove(this, &GridSquare::OnSetNumber);
    events->OnSquareSelected.Remove(this, &GridSquare::OnSquareSelected);
}

void GridSquare::OnClicked() {
    // Set before the event goes out, because the handler can only clear the flag: it then shows
    // the ring here and hides it on the other squares.
    isSelected = true;
    sudokuManager->OnSquareTapped();
    events->SquareSelectedMethod(squareIndex);
}

void GridSquare::OnSquareSelected(int index) {
    if (index != squareIndex) isSelected = false;
    selection->SetActive(isSelected);
    if (index != squareIndex) return;
    // Tapping a square that holds a wrong entry wipes it for another try. A wrong digit is known
    // by its red text, a wrong picture by its red background as well. squareNumber keeps the wrong
    // value, so the square still counts as unsolved.
    if (SameColor(background->color, redColor) || SameColor(numberText->style.color, redColor)) {
        SetNormalColor(Colors::WHITE);
        numberText->text = " ";
        RemoveImage();
    }
}

void GridSquare::OnSetNumber(int number) {
    // Givens and squares already answered correctly have hasDefaultValue set and ignore further
    // digits.
    if (isSelected && !hasDefaultValue) {
        squareNumber = number;
        DisplayText();
        if (hasSpriteTemplate) DisplayImage();
        SetSquareColors();
    }
    // Raised by every square, selected or not, so one digit on a 4x4 board makes the grid check
    // itself 16 times. It must come after the entry is stored, or the last correct digit might not
    // be seen. The manager's isBoardCompleted flag absorbs repeated reports of a solved board.
    events->UpdateSetNumber(number);
}

void GridSquare::SetSquareColors() {
    if (isCorrectNumberSet()) {
        sudokuManager->sm->PlaySoundEffect(correctClip);
        // Both routines start together: ScaleDown first waits as long as ScaleUp runs, and relies
        // on the originalScale that ScaleUp records. The lock set below lets a square pulse just
        // once, so that scale is not taken in the middle of another pulse.
        StartRoutine(ScaleUp(PULSE_TIME));
        StartRoutine(ScaleDown(PULSE_TIME));
        hasDefaultValue = true;
        numberText->style.color = defaultColor;
        if (hasSpriteTemplate) SetNormalColor(Colors::WHITE);
    } else {
        sudokuManager->sm->PlaySoundEffect(incorrectClip);
        if (hasSpriteTemplate) SetNormalColor(redColor);
        numberText->style.color = redColor;
        sudokuManager->OnIncorrectAnswer();
    }
}

void GridSquare::SetNormalColor(Color color) {
    background->color = color;
}

void GridSquare::SetNumber(int number) {
    squareNumber = number;
    DisplayText();
}

void GridSquare::SetImage(int number, bool isNumberMode) {
    if (!isNumberMode) return;
    // Set even for an empty square, whose number is 0, so that a later entry there is drawn as a
    // picture.
    hasSpriteTemplate = true;
    squareNumber = number;
    DisplayImage();
}

void GridSquare::DisplayText() {
    // 0 shows as a blank; other numbers index digits directly, so digit 4 needs an entry at
    // position 4.
    numberText->text = squareNumber > 0 ? digits.at(squareNumber) : " ";
}

void GridSquare::DisplayImage() {
    if (squareNumber <= 0) return;
    // The text is blanked and the old picture removed first, so that neither shows beneath the new
    // one.
    numberText->text = " ";
    RemoveImage();
    spriteObject = &object().AddChild("picture", {.stretch = {0.78f, 0.78f}});
    spriteObject->Add<Sprite>(spriteTemplates.at(squareNumber - 1));
}

void GridSquare::RemoveImage() {
    if (spriteObject) spriteObject->Destroy();
    // Clearing the reference lets this be called again when there is no picture.
    spriteObject = nullptr;
}

Routine GridSquare::ScaleUp(float time) {
    originalScale = object().scale;
    const Vec2 target = originalScale * 1.1f;
    for (float elapsed = 0; elapsed <= time; elapsed += Time::Delta()) {
        object().scale = Lerp(originalScale, target, std::clamp(elapsed / time, 0.0f, 1.0f));
        co_await NextFrame{};
    }
}

Routine GridSquare::ScaleDown(float time) {
    co_await Seconds{time};
    // Read from the object, not taken as the full 1.1, because ScaleUp may stop short: with frames
    // of 0.1 s its last step is at 0.2 of 0.25 s, which gives 1.08.
    const Vec2 from = object().scale;
    for (float elapsed = 0; elapsed <= time; elapsed += Time::Delta()) {
        object().scale = Lerp(from, originalScale, std::clamp(elapsed / time, 0.0f, 1.0f));
        co_await NextFrame{};
    }
    // The loop can end before its fraction reaches 1, so the exact size is restored here.
    object().scale = originalScale;
}

void SudokuGrid::OnEnabled() {
    events.OnSetSquareNumber.Add(this, &SudokuGrid::CheckBoardCompleted);
}

void SudokuGrid::OnDisabled() {
    events.OnSetSquareNumber.Remove(this, &SudokuGrid::CheckBoardCompleted);
}

void SudokuGrid::SetupGrid() {
    // Only logs and carries on: without a factory no squares are spawned, and the later steps find
    // an empty list.
    if (!gridSquare) Log::Error("gridSquare object need to have GridSquare script attached!");
    CreateGrid();
    // The box size also picks the level: 2 takes a 4x4 board and 3 the 9x9 one. With another value
    // the squares stay unfilled.
    if (difficulty == 2) SetGridNumbers(SudokuData::EASY);
    if (difficulty == 3) SetGridNumbers(SudokuData::HARD);
}

void SudokuGrid::CreateGrid() {
    SpawnGridSquares();
    SetSquarePosition();
}

void SudokuGrid::SpawnGridSquares() {
    if (!gridSquare) return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            GridSquare& square = gridSquare(object());
            square.events = &events;
            // Row-major, like the stored boards, so a square's index, its place in gridSquares and
            // its cell in the data are the same number.
            square.SetSquareIndex(r * columns + c);
            square.object().scale = Vec2{squareScale};
            // Appended after the factory has run, since the scene's factory names each square by
            // the current length of this list.
            gridSquares.emplace_back(&square);
        }
    }
}

void SudokuGrid::SetSquarePosition() {
    if (gridSquares.empty()) return;
    const Object& first = gridSquares.front()->object();
    // The step from one square to the next, taken from the first square, so all squares must share
    // its size and scale.
    const float w = first.size.x * first.scale.x + every_square_offset;
    const float h = first.size.y * first.scale.y + every_square_offset;
    int c = 0, r = 0;
    for (const Ref<GridSquare>& square : gridSquares) {
        if (c + 1 > columns) {
            c = 0;
            ++r;
        }
        // Integer division counts the box borders already passed. With boxes of 2, columns 0 to 3
        // give 0, 0, 1, 1, so the last two move one squareGap further.
        const auto gaps = [this](int line) { return static_cast<float>(line / difficulty) * squareGap; };
        square->object().position = {startPosition.x + static_cast<float>(c) * w + gaps(c),
                                     startPosition.y - (static_cast<float>(r) * h + gaps(r))};
        ++c;
    }
}

void SudokuGrid::SetGridNumbers(const std::string& level) {
    const std::vector<SudokuBoardData>& boards = store->sudokuGame.at(level);
    // The index goes straight to at(), so it has to stay below the number of boards.
    selectedGridData = Random::Range(0, static_cast<int>(boards.size()));
    SetGridSquareData(boards.at(selectedGridData));
}

void SudokuGrid::SetGridSquareData(const SudokuBoardData& data) {
    for (std::size_t i = 0; i < gridSquares.size(); ++i) {
        GridSquare& square = *gridSquares[i];
        // at() throws if the board has fewer cells than the grid has squares.
        const int given = data.unsolvedData.at(i);
        square.SetNumber(given);
        if (!hasNumbers) square.SetImage(given, true);
        square.SetCorrectNumber(data.solvedData.at(i));
        // Only a given that matches the solution is locked; a 0 leaves the square open for the
        // child.
        square.SetHasDefaultValue(given != 0 && given == data.solvedData.at(i));
    }
}

void SudokuGrid::CheckBoardCompleted(int) {
    // Compares numbers, not locks, so givens and the child's entries count alike. The digit passed
    // in by the event is not needed.
    const auto solved = [](const Ref<GridSquare>& square) { return square->isCorrectNumberSet(); };
    if (std::ranges::all_of(gridSquares, solved)) events.OnBoardCompletedMethod();
}
