/*
 * Cuts the board into random connected pieces, lays them out beside it and ends the round with a
 * show once they are all back. GeneratePuzzlePieces first builds the pieces on top of the board,
 * where a cell's world position tells which board cell it covers, and only then moves them to
 * their spawn points. The pieces report back through PieceLockedIn, which starts a chain of
 * routines: bounce, pause, flight, EndSession. Those routines run over many frames, so they hold
 * Refs and check them again after waiting.
 */
#include "games/logic/hexpuzzle/HexBlockPuzzleManager.h"

#include <numeric>

#include "games/logic/hexpuzzle/DraggableHexPiece.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr int SELECTION_ATTEMPTS = 100;
constexpr int MIN_SHAPE_SIZE = 2;
constexpr int SHAPE_SIZE_END = 5;  // Shapes are drawn with 2, 3 or 4 cells.
// Compared with a squared distance, so places count as the same within 0.00001 units.
constexpr float SAME_PLACE = 1e-10f;
constexpr float REVEAL_INTERVAL = 0.12f;
constexpr float SOLVED_BOUNCE_TIME = 0.25f;
constexpr float PAUSE_BEFORE_IMPLOSION = 0.5f;
constexpr float PAUSE_BEFORE_FLIGHT = 0.5f;
constexpr float FLIGHT_TIME = 1.75f;
constexpr float PIECES_OUTLIVE_ROUND = 1;
constexpr float BOUNCE_GROWTH = 1.2f;
constexpr float OFF_SCREEN_MARGIN = 25;
constexpr float MIN_SPIN = 180;  // Degrees a second.
constexpr float MAX_SPIN = 360;
constexpr int CHEERED_ROUND = 2;

bool SamePlace(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < SAME_PLACE;
}

bool Holds(const HexBlockPuzzleManager::Shape& shape, int cell) {
    return std::ranges::find(shape, cell) != shape.end();
}

// Takes its list by value, because it outlives the caller's statement. An empty list ends the wait
// at once.
Routine WaitForAll(std::vector<RoutineHandle> routines) {
    co_await Until{[routines] { return std::ranges::none_of(routines, &RoutineHandle::IsRunning); }};
}

}  // namespace

std::vector<std::string> HexBlockPuzzleManager::GetAssetLabels() const {
    return {"HexBlockPuzzleGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// No other count is ever cut, so the cutting would try for ever.
int HexBlockPuzzleManager::PlayablePieceCount(int requested) {
    const int playable = std::clamp(requested, MIN_PIECES, MAX_PIECES);
    if (playable != requested)
        Log::Error("HexBlockPuzzleManager: the board cannot be cut into {} pieces; playing with {}",
                   requested, playable);
    return playable;
}

void HexBlockPuzzleManager::Setup() {
    numberOfPuzzlePieces = PlayablePieceCount(numberOfPuzzlePieces);
    // Comes before the base Setup, since cutting a puzzle reads the map.
    CreateAdjacencyMap();
    // After a restart the short clip stands in while the base Setup runs; the full one is put back
    // below.
    if (gm->IsFromRestart) sessionStartClip = shortenedGameStartClip;
    BaseSessionedGameManager::Setup();
    sessionStartClip = gameStartClip;
    ActivateObject(gameContainer);
}

// Lists the neighbours of each board cell, by the index it has in `hexCellParents`. Every link is
// given from both ends (0 names 3, and 3 names 0), so a shape can grow either way. Every cell
// below BOARD_CELL_COUNT needs an entry, because the lookups use at().
void HexBlockPuzzleManager::CreateAdjacencyMap() {
    adjacencyMap = {
        {0, {1, 3}},
        {1, {0, 2, 3, 4, 5}},
        {2, {1, 5}},
        {3, {0, 1, 4, 6, 7}},
        {4, {1, 3, 5, 7, 9, 11}},
        {5, {1, 2, 4, 9, 10}},
        {6, {3, 7}},
        {7, {3, 4, 6, 8, 11}},
        {8, {7, 11}},
        {9, {4, 5, 10, 11, 12}},
        {10, {5, 9}},
        {11, {4, 7, 8, 9, 12}},
        {12, {9, 11}},
    };
}

void HexBlockPuzzleManager::StartNewSession() {
    ResetOccupiedCells();
    GeneratePuzzlePieces();
    BaseSessionedGameManager::StartNewSession();
}

void HexBlockPuzzleManager::ResetOccupiedCells() {
    for (const Ref<Object>& cell : hexCellParents) cell->Get<HexCell>().IsOccupied = false;
}

void HexBlockPuzzleManager::DestroyPieces() {
    for (const Ref<Object>& piece : puzzlePieces) {
        if (!piece) continue;
        piece->SetActive(false);
        piece->Destroy();
    }
    puzzlePieces.clear();
}

void HexBlockPuzzleManager::GeneratePuzzlePieces() {
    lockedInPieceCount = 0;
    std::vector<Shape> shapes;
    // SelectShapes cuts at random and may give any number of shapes, so whole cuts are thrown away
    // until one has the wanted number. This ends only for counts that the board can give, which
    // Setup has seen to.
    do {
        DestroyPieces();
        ResetOccupiedCells();
        shapes = SelectShapes();
    } while (std::ssize(shapes) != numberOfPuzzlePieces);
    // Can be taken before the free cells are filled in, as those join existing pieces and add
    // none.
    totalPieceCount = static_cast<int>(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        Object& piece = pieceTemplate(*piecesParent);
        piece.Get<DraggableHexPiece>().SetSpawnPosition(spawnPoints.at(i)->WorldPosition());
        for (const int cell : shapes[i]) {
            if (cell < std::ssize(hexCellParents)) {
                // Colours repeat when there are more pieces than colours: with 3 colours, piece 3
                // gets colour 0 again.
                AddCell(piece, cell, pieceColors[i % pieceColors.size()]);
            } else {
                Log::Error("Index out of range: {}", cell);
            }
        }
        puzzlePieces.emplace_back(piece);
    }
    // Must run after all pieces exist and before they leave the board, because it finds a cell's
    // piece by its place there.
    FillEmptyCells(shapes);

    // The order matters: cells are centred on their piece, then the piece is shrunk, and only then
    // are its bounds measured against the spawn area, at the size it will wait in.
    AdjustCellsToSpawnLocations();
    ScaleDownPieces();
    KeepPiecesInSpawnArea();
    // Stays off until MakeCellsVisible has shown the last cell.
    SetDraggableHexPieceEnabled(false);
    StartRoutine(MakeCellsVisible());
}

Object& HexBlockPuzzleManager::AddCell(Object& piece, int cellIndex, Color color) {
    Object& cell = hexCellTemplate(piece);
    cell.SetWorldPosition(hexCellParents.at(cellIndex)->WorldPosition());
    auto& renderer = cell.Get<Sprite>();
    renderer.color = color;
    // Hidden until MakeCellsVisible reaches it.
    renderer.SetEnabled(false);
    return cell;
}

// Cuts shapes from the free cells until none are left or the attempts run out. Cells may remain
// free at the end, and FillEmptyCells deals with those.
std::vector<HexBlockPuzzleManager::Shape> HexBlockPuzzleManager::SelectShapes() const {
    std::vector<Shape> shapes;
    std::set<int> usedCells;
    std::vector<int> available(BOARD_CELL_COUNT);
    std::iota(available.begin(), available.end(), 0);
    for (int attempt = 0; attempt < SELECTION_ATTEMPTS; ++attempt) {
        // Nothing is left to cut, so the remaining attempts pass without effect.
        if (std::ssize(usedCells) >= BOARD_CELL_COUNT || available.empty()) continue;
        const int startCell = available[Random::Range(0, static_cast<int>(available.size()))];
        const int shapeSize = Random::Range(MIN_SHAPE_SIZE, SHAPE_SIZE_END);
        Shape shape = BuildShape(startCell, usedCells, shapeSize);
        // Its cell stays in `available` and may be drawn again, until the attempts run out.
        if (shape.size() < 2) continue;  // A lone cell stays free.
        for (const int cell : shape) {
            usedCells.insert(cell);
            std::erase(available, cell);
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// Grows a connected shape from `startCell` by walking to random free neighbours, the last one
// pushed first. For size 3 from cell 0 on an empty board: 0 pushes 3 and 1, 1 is taken and pushes
// 2, 3, 5 and 4, then 4 is taken, which gives {0, 1, 4}. The shape comes out smaller when the free
// neighbours run out.
HexBlockPuzzleManager::Shape HexBlockPuzzleManager::BuildShape(int startCell, const std::set<int>& usedCells,
                                                               int shapeSize) const {
    Shape shape;
    std::vector<int> stack{startCell};
    while (std::ssize(shape) < shapeSize && !stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        // A cell can be on the stack twice, pushed by two neighbours, as 3 is by both 0 and 1.
        if (Holds(shape, cell)) continue;
        shape.push_back(cell);
        std::vector<int> candidates;
        for (const int neighbour : adjacencyMap.at(cell)) {
            if (!usedCells.contains(neighbour) && !Holds(shape, neighbour)) candidates.push_back(neighbour);
        }
        Random::Shuffle(candidates);
        stack.insert(stack.end(), candidates.begin(), candidates.end());
    }
    return shape;
}

// A cell that no shape took joins the piece of its first neighbour that has one, in that piece's colour.
void HexBlockPuzzleManager::FillEmptyCells(std::vector<Shape> pieceShapes) {
    std::set<int> covered;
    for (const Shape& shape : pieceShapes) covered.insert(shape.begin(), shape.end());
    for (int cell = 0; cell < BOARD_CELL_COUNT; ++cell) {
        if (covered.contains(cell)) continue;
        const std::vector<int>& neighbours = adjacencyMap.at(cell);
        // The map's order decides: a free cell 12 joins the piece of 9 if 9 is covered, and that
        // of 11 only if it is not.
        const auto neighbour = std::ranges::find_if(neighbours, [&](int n) { return covered.contains(n); });
        if (neighbour == neighbours.end()) continue;
        AddCellToPiece(cell, *neighbour, GetCellColor(*neighbour), pieceShapes);
        // Lets a later free cell join the same piece through this one.
        covered.insert(cell);
    }
}

// Compares world positions, so it gives an answer only while the pieces still lie on the board.
// Null if no piece covers the cell.
Object* HexBlockPuzzleManager::PieceHolding(int cellIndex) const {
    const Vec2 place = hexCellParents.at(cellIndex)->WorldPosition();
    for (const Ref<Object>& piece : puzzlePieces) {
        if (!piece) continue;
        for (Object* cell : piece->Children()) {
            if (SamePlace(cell->WorldPosition(), place)) return piece.Get();
        }
    }
    return nullptr;
}

Color HexBlockPuzzleManager::GetCellColor(int cellIndex) const {
    const Vec2 place = hexCellParents.at(cellIndex)->WorldPosition();
    for (const Ref<Object>& piece : puzzlePieces) {
        if (!piece) continue;
        for (Object* cell : piece->Children()) {
            if (SamePlace(cell->WorldPosition(), place)) return cell->Get<Sprite>().color;
        }
    }
    // No piece covers the cell.
    return Colors::WHITE;
}

void HexBlockPuzzleManager::AddCellToPiece(int cellIndex, int adjacentCellIndex, Color color,
                                           std::vector<Shape>& pieceShapes) {
    const auto holder =
        std::ranges::find_if(pieceShapes, [&](const Shape& s) { return Holds(s, adjacentCellIndex); });
    if (holder != pieceShapes.end()) {
        // Copied before the erase, which ends the iterator's validity. The grown shape goes to the
        // back, so the shapes no longer line up with `puzzlePieces`; this is why the piece is
        // looked up by place below.
        Shape grown = *holder;
        grown.push_back(cellIndex);
        pieceShapes.erase(holder);
        pieceShapes.push_back(std::move(grown));
    }
    if (Object* piece = PieceHolding(adjacentCellIndex)) AddCell(*piece, cellIndex, color);
}

void HexBlockPuzzleManager::AdjustCellsToSpawnLocations() {
    for (std::size_t i = 0; i < puzzlePieces.size(); ++i) {
        const std::vector<Object*> cells = puzzlePieces[i]->Children();
        Vec2 mean{};
        for (const Object* cell : cells) mean = mean + cell->position;
        if (!cells.empty()) mean = mean / static_cast<float>(cells.size());
        // Puts the middle of the cells at the piece's own origin, so that it sits centred on its
        // spawn point and scales about its middle. Cells at x 10, 20 and 30 have mean 20 and
        // become -10, 0 and 10.
        for (Object* cell : cells) cell->position = cell->position - mean;
        puzzlePieces[i]->SetWorldPosition(spawnPoints.at(i)->WorldPosition());
    }
}

void HexBlockPuzzleManager::ScaleDownPieces() {
    for (const Ref<Object>& piece : puzzlePieces) piece->SetScale(DraggableHexPiece::WAITING_SCALE);
}

void HexBlockPuzzleManager::KeepPiecesInSpawnArea() {
    // An empty area sets no limit.
    if (spawnArea.IsEmpty()) return;
    for (const Ref<Object>& piece : puzzlePieces) {
        const std::vector<Object*> cells = piece->Children();
        if (cells.empty()) continue;
        Rect bounds = cells.front()->WorldBounds();
        for (const Object* cell : cells) bounds = bounds.Union(cell->WorldBounds());
        // How far to move along one axis to get back inside, 0 if already there. In an area from
        // 10 to 100, a piece from 5 to 25 moves by 5, and one from 90 to 110 by -10.
        const auto inside = [](float low, float high, float areaLow, float areaHigh) {
            return std::max(areaLow - low, 0.0f) + std::min(areaHigh - high, 0.0f);
        };
        const Vec2 shift{inside(bounds.min.x, bounds.max.x, spawnArea.min.x, spawnArea.max.x),
                         inside(bounds.min.y, bounds.max.y, spawnArea.min.y, spawnArea.max.y)};
        // Goes through SetSpawnPosition, not a plain move, so a piece that is dropped off the
        // board returns to the corrected place.
        if (shift.x != 0 || shift.y != 0)
            piece->Get<DraggableHexPiece>().SetSpawnPosition(piece->WorldPosition() + shift);
    }
}

void HexBlockPuzzleManager::SetDraggableHexPieceEnabled(bool isEnabled) {
    for (const Ref<Object>& piece : puzzlePieces) {
        if (piece) piece->Get<DraggableHexPiece>().SetEnabled(isEnabled);
    }
}

// The cells appear one by one; the pieces can be taken once the last has.
Routine HexBlockPuzzleManager::MakeCellsVisible() {
    std::vector<Ref<Object>> cells;
    for (const Ref<Object>& piece : puzzlePieces) {
        for (Object* cell : piece->Children()) cells.emplace_back(cell);
    }
    // Thirteen cells at 0.12 s each take about 1.56 s. A cell destroyed meanwhile is skipped
    // without a wait.
    for (const Ref<Object>& cell : cells) {
        if (!cell) continue;
        cell->Get<Sprite>().SetEnabled(true);
        co_await Seconds{REVEAL_INTERVAL};
    }
    SetDraggableHexPieceEnabled(true);
}

void HexBlockPuzzleManager::PieceLockedIn() {
    // Counted before the check, so the last piece can complete the puzzle.
    ++lockedInPieceCount;
    CheckPuzzleSolved();
}

void HexBlockPuzzleManager::CheckPuzzleSolved() {
    if (!IsPuzzleSolved()) return;
    sm->PlaySoundEffect(sparkleClip);
    StartRoutine(BounceAllPiecesAndImplode());
}

Routine HexBlockPuzzleManager::BounceAllPiecesAndImplode() {
    co_await BounceAllPieces();
    co_await Seconds{PAUSE_BEFORE_IMPLOSION};
    StartRoutine(ImplodePuzzlePieces());
}

Routine HexBlockPuzzleManager::BounceAllPieces() {
    std::vector<RoutineHandle> bounces;
    for (const Ref<Object>& piece : puzzlePieces) {
        if (!piece) continue;
        // All bounces start together and run side by side; only their common end is waited for.
        bounces.push_back(StartRoutine(BounceEffect(piece, SOLVED_BOUNCE_TIME)));
        piece->Get<DraggableHexPiece>().SetEnabled(false);
    }
    co_await WaitForAll(std::move(bounces));
}

// The cells fly off in all directions, and the pieces go a moment after the round has ended.
Routine HexBlockPuzzleManager::ImplodePuzzlePieces() {
    // A copy, so the pieces destroyed at the end are those of this round, whatever happens to the
    // member during the waits.
    const std::vector<Ref<Object>> pieces = puzzlePieces;
    std::vector<Ref<Object>> cells;
    for (const Ref<Object>& piece : pieces) {
        if (!piece) continue;
        for (Object* cell : piece->Children()) cells.emplace_back(cell);
        piece->Get<DraggableHexPiece>().SetEnabled(false);
    }
    co_await Seconds{PAUSE_BEFORE_FLIGHT};
    std::vector<RoutineHandle> flights;
    for (const Ref<Object>& cell : cells) {
        if (cell) flights.push_back(StartRoutine(AnimateCellToOffScreen(cell, FLIGHT_TIME)));
    }
    co_await WaitForAll(std::move(flights));
    EndSession();
    co_await Seconds{PIECES_OUTLIVE_ROUND};
    for (const Ref<Object>& piece : pieces) {
        if (!piece) continue;
        piece->SetActive(false);
        piece->Destroy();
    }
    puzzlePieces.clear();
}

// Grows the piece by a fifth and shrinks it back. `duration` is the time of each half, so a solved
// bounce of 0.25 s lasts 0.5 s. The starting scale is read here, so a bounce begun during another
// would take a swollen size as normal.
Routine HexBlockPuzzleManager::BounceEffect(Ref<Object> pieceTransform, float duration) {
    if (!pieceTransform) co_return;
    const Vec2 s0 = pieceTransform->scale;
    const Vec2 s1 = s0 * BOUNCE_GROWTH;
    for (const auto& [from, to] : {std::pair{s0, s1}, std::pair{s1, s0}}) {
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            if (!pieceTransform) co_return;
            pieceTransform->scale = from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f);
            co_await NextFrame{};
        }
        if (!pieceTransform) co_return;
        // The loop stops short of the full step, so the exact scale is set here and repeated
        // bounces do not drift.
        pieceTransform->scale = to;
    }
}

Routine HexBlockPuzzleManager::AnimateCellToOffScreen(Ref<Object> cellTransform, float duration) {
    const Vec2 start = cellTransform->WorldPosition();
    const Vec2 target = GetRandomOffScreenPosition();
    const float spin = Random::Range(MIN_SPIN, MAX_SPIN);
    for (float elapsed = 0; elapsed < duration && cellTransform; elapsed += Time::Delta()) {
        // Worked out from the start each time, not added up, so uneven frames do not bend the
        // path.
        cellTransform->SetWorldPosition(start +
                                        (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        // Spins on by frame time: at 180 to 360 degrees a second, a flight of 1.75 s turns a cell
        // by 315 to 630 degrees.
        cellTransform->rotation += spin * Time::Delta();
        co_await NextFrame{};
    }
    if (cellTransform) cellTransform->SetWorldPosition(target);
}

// Picks one of the four sides, then a random point along it, just beyond the view. With the camera
// at the origin and a view of 200 by 100, the corner is (100, 50), and case 0 gives x = -125 with
// y between -50 and 50.
Vec2 HexBlockPuzzleManager::GetRandomOffScreenPosition() const {
    const Camera& camera = object().GetScene().camera;
    const Vec2 corner = camera.position + camera.ViewSize() / 2.0f;
    const float x = corner.x, y = corner.y;
    switch (Random::Range(0, 4)) {
        case 0:
            return {-x - OFF_SCREEN_MARGIN, Random::Range(-y, y)};
        case 1:
            return {x + OFF_SCREEN_MARGIN, Random::Range(-y, y)};
        case 2:
            return {Random::Range(-x, x), y + OFF_SCREEN_MARGIN};
        default:
            return {Random::Range(-x, x), -y - OFF_SCREEN_MARGIN};
    }
}

void HexBlockPuzzleManager::EndSession() {
    // The counter is read before the base class ends the round.
    if (sessionCounter == CHEERED_ROUND) PlayAudioClipWithKuvo(RandomCheer());
    BaseSessionedGameManager::EndSession();
}
