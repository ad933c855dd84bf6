/*
 * Builds the sudoku scene for one variant: the board with its box tiles, the digit or picture
 * buttons, and the tooltip above them. The variant picks one of two sets of measures, from which
 * sizes and positions are worked out. The squares are not made here; the grid gets a factory and
 * calls it when the manager's Setup runs SetupGrid. Buttons and squares share the grid's events,
 * so the grid must be assigned to the game before the buttons are added.
 */
#include "games/math/sudoku/SudokuScene.h"

#include "framework/GameScene.h"
#include "games/math/common/SchoolDigits.h"
#include "games/math/sudoku/SudokuManager.h"
#include "localization/I18n.h"

namespace {

// One picture for each digit of the 4x4 board, each of its own colour and shape.
std::vector<Picture> Pictures() {
    return {Picture("emoji/red-apple"), Picture("emoji/sun"), Picture("emoji/frog"),
            Picture("emoji/spouting-whale")};
}

// The measures of one board size. Number of squares, grid lines and digit buttons all follow from
// box: 2 gives a 4x4 board with 4 buttons, 3 a 9x9 board with 9.
struct Tuning {
    int box;          // The side of a box, in squares.
    float cell;       // The side of a square; 56 px at 1280x720 for the smallest.
    float gap;        // Between squares.
    float boxGap;     // Added between boxes.
    float digitSize;  // Of the digits in the squares.
    float choice;     // The side of a digit button.
    int choiceColumns;
    float tipHeight;
    float tipTextSize;
};

constexpr Tuning SMALL{.box = 2,
                       .cell = 33,
                       .gap = 1.5f,
                       .boxGap = 5,
                       .digitSize = 21,
                       .choice = 36,
                       .choiceColumns = 2,
                       .tipHeight = 62,
                       .tipTextSize = 8.5f};
// The squares are less than half as large as the small board's, which keeps the whole side close
// to it: 151.2 against 141.5.
constexpr Tuning LARGE{.box = 3,
                       .cell = 15.6f,
                       .gap = 0.6f,
                       .boxGap = 3,
                       .digitSize = 10.5f,
                       .choice = Kit::ANSWER_SIZE,
                       .choiceColumns = 3,
                       .tipHeight = 46,
                       .tipTextSize = 7.5f};

constexpr float CHOICE_GAP = 4;
constexpr float TIP_GAP = 5;
constexpr float TIP_MARGIN = 2;
constexpr float BOARD_RIGHT_GAP = 14;  // Between the board and the digit buttons.
constexpr Color BOARD_COLOR = Color::Hex(0x5A6FA8);
// Each box stands on a pale tile of its own, so that the board's blue parts the boxes.
constexpr Color BOX_COLOR = Color::Hex(0xDCE6FA);
constexpr float BOX_LINE = 0.6f;  // The share of the gap between boxes that stays blue.
constexpr Color SELECTED_COLOR = Palette::SUN;
constexpr Color GIVEN_COLOR = Palette::INK;
// The numbers' blue, deep enough for white digits to read at 5:1.
constexpr Color CHOICE_COLOR = Color::Hex(0x1C64D8);

// The side from the outer edge of the first square to that of the last. For SMALL that is 4 * 33 +
// 3 * 1.5 + 1 * 5 = 141.5. It has to agree with the spacing in SudokuGrid::SetSquarePosition, or
// squares and tiles drift apart.
float BoardSide(const Tuning& tuning) {
    const int side = tuning.box * tuning.box;
    return static_cast<float>(side) * tuning.cell + static_cast<float>(side - 1) * tuning.gap +
           static_cast<float>(tuning.box - 1) * tuning.boxGap;
}

void AddBoxTiles(Object& frame, const Tuning& tuning) {
    // The side of one box with the gaps inside it, 67.5 for SMALL.
    const float span =
        static_cast<float>(tuning.box) * tuning.cell + static_cast<float>(tuning.box - 1) * tuning.gap;
    // At a box border the ordinary gap and the extra one add up, 1.5 + 5 = 6.5 for SMALL.
    const float between = tuning.gap + tuning.boxGap;
    // The distance from the board's centre to the centre of an outer box, 70.75 - 33.75 = 37 for
    // SMALL, so its tiles stand at -37 and 37.
    const float corner = BoardSide(tuning) / 2 - span / 2;
    // The tile reaches beyond its squares by part of the border: 67.5 + 6.5 * 0.4 = 70.1 for
    // SMALL, which leaves 3.9 of blue between two tiles.
    const float tile = span + between * (1 - BOX_LINE);
    for (int row = 0; row < tuning.box; ++row) {
        for (int column = 0; column < tuning.box; ++column) {
            const Vec2 at{-corner + static_cast<float>(column) * (span + between),
                          corner - static_cast<float>(row) * (span + between)};
            frame.AddChild(fmt::format("box {}", row * tuning.box + column), {.at = at, .size = Vec2{tile}})
                .Add<Shape>(BOX_COLOR, tuning.cell / 5);
        }
    }
}

// Makes one square for the grid's factory. The caller still has to set its events, index, scale
// and position, which SpawnGridSquares and SetSquarePosition do.
GridSquare& AddSquare(SudokuManager& game, Object& parent, const Tuning& tuning, bool hasPictures) {
    const int index = static_cast<int>(game.sudokuGrid->gridSquares.size());
    // Anchored at the top left because the grid counts positions from that corner, with y falling
    // from row to row.
    Button& button = Kit::Card(parent, fmt::format("square {}", index),
                               {.size = Vec2{tuning.cell}, .anchor = Anchor::TOP_LEFT});
    button.object().Get<Shape>().radius = tuning.cell / 7;
    button.object().Get<Shape>().lip = 0;
    auto& square = button.object().Add<GridSquare>();
    square.background = button.object().Get<Shape>();
    // Starts hidden; the square switches it on and off as the selection moves. The clear fill
    // leaves the digit visible inside the ring.
    Object& ring = button.object().AddChild("selection", {.stretch = {1, 1}, .active = false});
    auto& outline = ring.Add<Shape>(Colors::CLEAR, tuning.cell / 7);
    outline.border = tuning.cell / 9;
    outline.borderColor = SELECTED_COLOR;
    square.selection = ring;
    // Starts as a blank in the colour of the givens. The square recolours the text once the child
    // has entered something, so the givens keep this colour.
    square.numberText =
        Kit::Label(button.object(), " ", {.stretch = {1, 1}},
                   {.size = tuning.digitSize, .color = GIVEN_COLOR, .wrap = false, .centersInk = true});
    // Four pictures are enough because only the 4x4 board is offered with pictures.
    if (hasPictures) square.spriteTemplates = Pictures();
    square.correctClip = Sound("ui/correct");
    square.incorrectClip = Sound("ui/wrong");
    square.digits = SchoolDigits();
    square.sudokuManager = game;
    button.pressSound = {};  // The square sounds its own click.
    button.onClick.Add(&square, &GridSquare::OnClicked);
    return square;
}

// Adds one button for each digit from 1 to the side of the board. The grid must already be set on
// the game, as its events are taken here.
void AddChoices(SudokuManager& game, Vec2 at, const Tuning& tuning, bool hasPictures) {
    const int count = tuning.box * tuning.box;
    Object& choices = Kit::Grid(*game.gameContainer, "choices", {.at = at},
                                {.columns = tuning.choiceColumns, .gap = Vec2{CHOICE_GAP}});
    const std::vector<std::string> digits = SchoolDigits();
    for (int value = 1; value <= count; ++value) {
        Button& button =
            Kit::Card(choices, fmt::format("answer {}", value), {.size = Vec2{tuning.choice}}, CHOICE_COLOR);
        if (hasPictures) {
            // The picture for a value is at value - 1, while digits also holds 0 and is read at
            // value itself.
            Kit::Image(button.object(), Pictures().at(value - 1), {.stretch = {0.75f, 0.75f}});
        } else {
            Kit::Label(
                button.object(), digits.at(value), {.stretch = {1, 1}},
                {.size = tuning.choice * 0.62f, .color = Palette::WHITE, .wrap = false, .centersInk = true});
        }
        auto& number = button.object().Add<NumberButton>();
        number.value = value;
        // Points into the grid component, so the grid has to live as long as the buttons.
        number.events = &game.sudokuGrid->events;
        button.onClick.Add(&number, &NumberButton::OnClicked);
    }
}

void AddTooltip(SudokuManager& game, Vec2 at, Vec2 size, float textSize, bool hasPictures) {
    Object& panel = Kit::Panel(*game.gameContainer, "tooltip panel", {.at = at, .size = size});
    // Left blank here: the text is kept in tooltiptext and SudokuManager::StartGame puts it on the
    // label. The label is smaller than the panel by 4 on each side and by 3 above and below.
    game.tooltipLabel = Kit::Label(panel, " ", {.size = size - Vec2{8, 6}}, {.size = textSize});
    game.tooltiptext = I18n::GetContentText(hasPictures ? "sudoku.tip.pictures" : "sudoku.tip");
    game.tooltipInfo = Kit::ShowAndHide(panel, true);
    game.tooltipIcon = Kit::RoundButton(*game.gameContainer, "tooltip", Picture("ui/info"),
                                        Kit::Corner(Anchor::TOP_RIGHT, 1), Palette::WHITE);
    game.tooltipIcon->onClick.Add(&game, &SudokuManager::ToggleTooltip);
}

}  // namespace

void BuildSudokuScene(Scene& scene, SudokuVariant variant) {
    auto& game = AddGame<SudokuManager>(scene, Picture("sudoku/backdrop"), MascotPresence::Visits);
    const bool hasPictures = variant == SudokuVariant::Pictures;
    // Pictures and Digits share the small measures and differ only in what squares and buttons
    // show.
    const Tuning& tuning = variant == SudokuVariant::Large ? LARGE : SMALL;
    game.SESSION_COUNT = 1;
    game.gameStartClip = Speech(hasPictures                       ? "sudoku.intro.pictures"
                                : variant == SudokuVariant::Large ? "sudoku.intro.large"
                                                                  : "sudoku.intro");
    game.callToAction = Speech("sudoku.calltoact");

    // The board and the buttons, side by side and centred in the play field.
    const float side = BoardSide(tuning);
    // Rounds up, so that a partly filled last row counts: 4 buttons in 2 columns give 5 / 2 = 2
    // rows, 9 in 3 give 11 / 3 = 3.
    const int choiceRows = (tuning.box * tuning.box + tuning.choiceColumns - 1) / tuning.choiceColumns;
    // Each column brings a gap and the one after the last is taken off: 2 * (36 + 4) - 4 = 76 for
    // SMALL.
    const float choicesWidth =
        static_cast<float>(tuning.choiceColumns) * (tuning.choice + CHOICE_GAP) - CHOICE_GAP;
    const float total = side + BOARD_RIGHT_GAP + choicesWidth;
    const Vec2 center = PLAY_FIELD.Center();
    // Board, gap and buttons are centred as one block. For SMALL it is 141.5 + 14 + 76 = 231.5
    // wide, so it starts 115.75 left of the centre.
    const float left = center.x - total / 2;
    const Vec2 boardAt{left + side / 2, center.y};

    // Larger than the squares by one boxGap on each side, which makes the blue rim.
    Object& frame =
        game.gameContainer->AddChild("board", {.at = boardAt, .size = Vec2{side + 2 * tuning.boxGap}});
    frame.Add<Shape>(BOARD_COLOR, Kit::CORNER_RADIUS, Kit::LIP);
    AddBoxTiles(frame, tuning);
    // Exactly as large as the board, so that its top-left corner is the corner of the first square
    // and startPosition lies half a square inside it.
    Object& squares = frame.AddChild("squares", {.size = Vec2{side}});
    auto& grid = squares.Add<SudokuGrid>();
    grid.store = squares.Add<SudokuData>();
    game.sudokuGrid = grid;
    // Besides spacing the boxes, this value makes SetupGrid choose between the Easy and Hard
    // boards.
    grid.difficulty = tuning.box;
    grid.columns = grid.rows = tuning.box * tuning.box;
    grid.every_square_offset = tuning.gap;
    grid.hasNumbers = !hasPictures;
    grid.squareGap = tuning.boxGap;
    grid.startPosition = {tuning.cell / 2, -tuning.cell / 2};
    // Kept by the grid and called later, after this function has returned. The measures and the
    // flag are therefore copied, while the game is held by reference and must outlive the grid.
    grid.gridSquare = [&game, tuning, hasPictures](Object& parent) -> GridSquare& {
        return AddSquare(game, parent, tuning, hasPictures);
    };

    // The tooltip stands above the buttons and reaches to the right edge of the play field.
    const float choicesLeft = left + side + BOARD_RIGHT_GAP;
    const float choicesHeight = static_cast<float>(choiceRows) * (tuning.choice + CHOICE_GAP) - CHOICE_GAP;
    // Wider than the block of buttons if the field allows, as it runs to the field's right edge
    // less a margin.
    const Vec2 tip{PLAY_FIELD.max.x - TIP_MARGIN - choicesLeft, tuning.tipHeight};
    // Tooltip, gap and buttons are centred as one column. For SMALL it is 62 + 5 + 76 = 143 high,
    // so its top lies 71.5 above the centre; both positions below are measured down from there.
    const float top = center.y + (tip.y + TIP_GAP + choicesHeight) / 2;
    AddTooltip(game, {choicesLeft + tip.x / 2, top - tip.y / 2}, tip, tuning.tipTextSize, hasPictures);
    AddChoices(game, {choicesLeft + choicesWidth / 2, top - tip.y - TIP_GAP - choicesHeight / 2}, tuning,
               hasPictures);
}
