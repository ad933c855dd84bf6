/*
 * Moves a puzzle piece with the finger and decides where it ends up. While it is dragged,
 * `hoveredCells` is rebuilt from the board cells under its own cells; on release LockIntoCells
 * reads that list and either occupies those cells or sends the piece back to `spawnPosition`.
 * `previousOccupiedCells` remembers what a locked piece holds, so that the next drag can free it
 * and tell the manager.
 */
#include "games/logic/hexpuzzle/DraggableHexPiece.h"

#include "engine/input/Collider.h"
#include "games/logic/hexpuzzle/HexBlockPuzzleManager.h"

void DraggableHexPiece::OnCreated() {
    if (!puzzleManager)
        puzzleManager = Scenes().FindWithTag<HexBlockPuzzleManager>(BaseSessionedGameManager::TAG);
    sm = MainSoundManager::Get();
}

void DraggableHexPiece::SetCellsTakeTouches(bool takes) const {
    for (Object* cell : Cells()) {
        if (auto* handle = cell->Find<HexPieceCell>()) handle->SetEnabled(takes);
    }
}

void DraggableHexPiece::SetSpawnPosition(Vec2 position) {
    spawnPosition = position;
    object().SetWorldPosition(position);
}

void DraggableHexPiece::OnPointerDown(const PointerEvent&) {
    if (isLockedIn) return;
    sm->PlaySoundEffect(puzzleManager->bounceClip);
    object().SetScale(1);
}

void DraggableHexPiece::OnPointerUp(const PointerEvent&) {
    StartRoutine(CheckAndReducePieceSize());
}

// A piece that was only pressed shrinks back, once the release has had its say.
Routine DraggableHexPiece::CheckAndReducePieceSize() {
    co_await NextFrame{};
    if (!isLockedIn) ReducePieceSize();
}

void DraggableHexPiece::OnBeginDrag(const PointerEvent& event) {
    isLockedIn = false;
    // Keeps the grabbed point under the finger: a piece at (10, 5) taken at (12, 6) has offset
    // (-2, -1), and a finger at (20, 6) puts it at (18, 5).
    offset = object().WorldPosition() - event.position;
    object().takesPointer = false;
    object().alpha = DRAGGED_ALPHA;
    for (const Ref<HexCell>& cell : previousOccupiedCells) {
        if (cell) cell->IsOccupied = false;
    }
    // Only a locked piece holds cells, so each removal answers one earlier PieceLockedIn.
    if (!previousOccupiedCells.empty()) puzzleManager->PieceRemoved();
    previousOccupiedCells.clear();
    for (Object* cell : Cells()) cell->order += DRAGGED_ORDER_RAISE;
    object().SetScale(1);
}

void DraggableHexPiece::OnDrag(const PointerEvent& event) {
    object().SetWorldPosition(event.position + offset);
    UpdateHoveredCells();
}

void DraggableHexPiece::OnEndDrag(const PointerEvent&) {
    object().takesPointer = true;
    object().alpha = 1;
    // Locking reads the hovered cells, so they are cleared only afterwards.
    LockIntoCells();
    ResetHoveredCells();
}

void DraggableHexPiece::UpdateHoveredCells() {
    ResetHoveredCells();
    const Sprite* first = object().FindBelow<Sprite>();
    const std::optional<Color> color = first ? std::optional(first->color) : std::nullopt;
    for (const Object* cell : Cells()) {
        for (Collider* collider : Collider::At(cell->WorldPosition())) {
            HexCell* boardCell = collider->object().Find<HexCell>();
            // A board cell is listed once. If two of the piece's cells lie over the same one, the
            // counts differ and the piece does not fit.
            if (!boardCell || std::ranges::find(hoveredCells, Ref<HexCell>(boardCell)) != hoveredCells.end())
                continue;
            boardCell->SetHovered(true, color);
            hoveredCells.emplace_back(boardCell);
        }
    }
}

void DraggableHexPiece::ResetHoveredCells() {
    for (const Ref<HexCell>& cell : hoveredCells) {
        if (cell) cell->SetHovered(false);
    }
    hoveredCells.clear();
}

void DraggableHexPiece::LockIntoCells() {
    const std::vector<Object*> cells = Cells();
    // A piece of three cells with one off the board hovers only two, and 2 != 3 sends it back.
    const bool fits =
        hoveredCells.size() == cells.size() &&
        std::ranges::all_of(hoveredCells, [](const Ref<HexCell>& c) { return c && !c->IsOccupied; });
    if (!fits) {
        object().SetWorldPosition(spawnPosition);
        ReducePieceSize();
        sm->PlaySoundEffect(puzzleManager->invalidPlacementClip);
        return;
    }
    Vec2 mean{};
    for (const Ref<HexCell>& cell : hoveredCells) mean += cell->object().WorldPosition();
    // The piece moves first, because moving it carries its cells along; each cell is then set
    // exactly on its board cell. The two lists pair up by index, since hovering goes through the
    // cells in the same order.
    object().SetWorldPosition(mean / static_cast<float>(hoveredCells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetWorldPosition(hoveredCells[i]->object().WorldPosition());
        hoveredCells[i]->IsOccupied = true;
        previousOccupiedCells.push_back(hoveredCells[i]);
    }
    isLockedIn = true;
    puzzleManager->PieceLockedIn();
    sm->PlaySoundEffect(puzzleManager->lockInClip);
    // The last piece gets no bounce of its own, as the manager is already bouncing all pieces and
    // both would write the scale.
    if (!puzzleManager->IsPuzzleSolved())
        StartRoutine(puzzleManager->BounceEffect(object(), LOCK_BOUNCE_TIME));
}

void DraggableHexPiece::ReducePieceSize() {
    // Set outright, so the raise of a drag does not add up.
    for (Object* cell : Cells()) cell->order = WAITING_ORDER;
    object().SetScale(WAITING_SCALE);
}
