#pragma once

#include "engine/Game.h"
#include "framework/MainSoundManager.h"
#include "games/logic/hexpuzzle/HexCell.h"

class HexBlockPuzzleManager;

// A piece of the puzzle: a few cells that the child drags onto the board together. Held over the
// board it shows which cells it would cover; let go where all of them are free, it locks into them,
// and anywhere else it goes back to its place beside the board.
class DraggableHexPiece final : public Component {
public:
    static constexpr float WAITING_SCALE = 0.8f;
    static constexpr int WAITING_ORDER = 5;
    static constexpr int DRAGGED_ORDER_RAISE = 10;
    static constexpr float LOCK_BOUNCE_TIME = 0.1f;
    // A held piece lets the board cells it would cover show through.
    static constexpr float DRAGGED_ALPHA = 0.8f;

    Vec2 spawnPosition{};
    Vec2 offset{};
    std::vector<Ref<HexCell>> hoveredCells;
    std::vector<Ref<HexCell>> previousOccupiedCells;
    Ref<HexBlockPuzzleManager> puzzleManager;
    Ref<MainSoundManager> sm;
    bool isLockedIn = false;

    void SetSpawnPosition(Vec2 position);

    // The pointer's events on any of the piece's cells.

    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    void UpdateHoveredCells();
    void ResetHoveredCells();
    void LockIntoCells();
    void ReducePieceSize();

    // The piece's cells, in the order they were added.
    std::vector<Object*> Cells() const { return object().Children(); }

private:
    void OnCreated() override;
    void OnEnabled() override { SetCellsTakeTouches(true); }
    void OnDisabled() override { SetCellsTakeTouches(false); }
    void SetCellsTakeTouches(bool takes) const;
    Routine CheckAndReducePieceSize();
};

// Makes one cell of a piece a handle of the whole piece: a press or a drag on it moves the piece. It
// takes touches only while its piece does.
class HexPieceCell final : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { Piece().OnPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { Piece().OnPointerUp(event); }
    void OnBeginDrag(const PointerEvent& event) override { Piece().OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { Piece().OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { Piece().OnEndDrag(event); }

private:
    DraggableHexPiece& Piece() const { return object().Parent()->Get<DraggableHexPiece>(); }
};
