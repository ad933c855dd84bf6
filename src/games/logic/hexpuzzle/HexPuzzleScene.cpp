#include "games/logic/hexpuzzle/HexPuzzleScene.h"

#include "engine/input/Collider.h"
#include "framework/GameScene.h"
#include "games/logic/hexpuzzle/DraggableHexPiece.h"
#include "games/logic/hexpuzzle/HexBlockPuzzleManager.h"

namespace {

// Cells are hexagons with a point at the top, this far from their centre to each corner.
constexpr float CELL_RADIUS = 15;
constexpr Vec2 CELL_SIZE{1.7320508f * CELL_RADIUS, 2 * CELL_RADIUS};
// A little smaller than the cell, so that no two colliders of the board touch.
constexpr float COLLIDER_SHARE = 0.94f;
constexpr float RIM_GROWTH = 1.22f;
constexpr Vec2 BOARD_AT{30, -13};

// Each cell of the star, in axial coordinates around the centre, cell 4. The ring runs 1, 5, 9, 11, 7,
// 3, and each point lies beside two cells of the ring.
constexpr std::array<std::array<int, 2>, HexBlockPuzzleManager::BOARD_CELL_COUNT> CELLS{{
    {-1, -1},
    {0, -1},
    {1, -2},
    {-1, 0},
    {0, 0},
    {1, -1},
    {-2, 1},
    {-1, 1},
    {-1, 2},
    {1, 0},
    {2, -1},
    {0, 1},
    {1, 1},
}};

// Places beside the board, by the number of pieces; at scale 0.8 a piece of four in a row still fits.
const std::map<int, std::vector<Vec2>> SPAWN_POINTS{
    {2, {{-73, -13}, {126, -13}}},
    {3, {{-73, -13}, {126, 26}, {126, -52}}},
    {4, {{-73, 26}, {126, 26}, {-73, -52}, {126, -52}}},
    {5, {{-73, 26}, {126, 26}, {-73, -52}, {126, -52}, {126, -13}}},
    {6, {{-73, 26}, {126, 26}, {-73, -52}, {126, -52}, {-73, -13}, {126, -13}}},
};

// Beside the mascot and below the corner buttons, at every screen shape.
constexpr Rect SPAWN_AREA{{-116, -97}, {172, 72}};

// Honey, leaf, sky, berry, plum and sun, bright on the pale board.
const std::vector<Color> PIECE_COLORS{Color::Hex(0xFF9F1C), Color::Hex(0x3FB950), Color::Hex(0x3D9BFF),
                                      Color::Hex(0xFF5C8A), Color::Hex(0x9B6BFF), Color::Hex(0xFFD23F)};

Vec2 CellPosition(const std::array<int, 2>& axial) {
    const float q = static_cast<float>(axial[0]), r = static_cast<float>(axial[1]);
    return BOARD_AT + Vec2{CELL_SIZE.x * (q + r / 2), -1.5f * CELL_RADIUS * r};
}

std::vector<Vec2> Hexagon(float radius) {
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 6; ++corner) corners.push_back(radius * Direction(30.0f + 60.0f * corner));
    return corners;
}

void AddBoard(HexBlockPuzzleManager& game, Object& parent) {
    Object& board = parent.AddChild("board", {});
    Object& rims = board.AddChild("rims", {});
    for (std::size_t i = 0; i < CELLS.size(); ++i) {
        Kit::Image(rims, Picture("hexpuzzle/rim"),
                   {.at = CellPosition(CELLS[i]), .size = CELL_SIZE * RIM_GROWTH});
    }
    for (std::size_t i = 0; i < CELLS.size(); ++i) {
        Object& cell = board.AddChild(fmt::format("board cell {}", i),
                                      {.at = CellPosition(CELLS[i]), .size = CELL_SIZE});
        cell.Add<Sprite>(Picture("hexpuzzle/slot"));
        cell.Add<Collider>(Hexagon(CELL_RADIUS * COLLIDER_SHARE));
        cell.Add<HexCell>();
        game.hexCellParents.emplace_back(cell);
    }
}

}  // namespace

void BuildHexPuzzleScene(Scene& scene, int pieceCount) {
    auto& game = AddGame<HexBlockPuzzleManager>(scene, Picture("hexpuzzle/backdrop"));
    game.numberOfPuzzlePieces = pieceCount;
    // The first round opens with the task and the others with none, so it is not said again and again.
    game.sessionStartClip = Speech("hexpuzzle.intro");
    game.shortenedGameStartClip = Speech("hexpuzzle.again");
    game.callToAction = Speech("hexpuzzle.calltoact");
    game.bounceClip = Sound("hexpuzzle/pick");
    game.lockInClip = Sound("hexpuzzle/lock");
    game.invalidPlacementClip = Sound("hexpuzzle/bump");
    game.sparkleClip = Sound("hexpuzzle/sparkle");
    game.pieceColors = PIECE_COLORS;

    AddBoard(game, *game.gameContainer);
    const auto spawns = SPAWN_POINTS.find(
        std::clamp(pieceCount, HexBlockPuzzleManager::MIN_PIECES, HexBlockPuzzleManager::MAX_PIECES));
    for (std::size_t i = 0; i < spawns->second.size(); ++i) {
        game.spawnPoints.emplace_back(
            game.gameContainer->AddChild(fmt::format("spawn {}", i), {.at = spawns->second[i]}));
    }
    game.spawnArea = SPAWN_AREA;
    game.piecesParent = game.gameContainer->AddChild("pieces", {.order = 10});
    game.pieceTemplate = [&game](Object& parent) -> Object& {
        Object& piece = parent.AddChild(fmt::format("piece {}", game.puzzlePieces.size()));
        piece.Add<DraggableHexPiece>().puzzleManager = game;
        return piece;
    };
    game.hexCellTemplate = [](Object& piece) -> Object& {
        Object& cell =
            piece.AddChild(fmt::format("{} cell {}", piece.name, piece.ChildCount()), {.size = CELL_SIZE});
        cell.Add<Sprite>(Picture("hexpuzzle/cell"));
        cell.Add<HitArea>();
        // It takes touches once its piece does.
        cell.Add<HexPieceCell>().SetEnabled(false);
        return cell;
    };
}
