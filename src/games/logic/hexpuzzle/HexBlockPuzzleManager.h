#pragma once

#include <map>
#include <set>

#include "framework/BaseSessionedGameManager.h"

// The hex block puzzle: each round the star of 13 cells is cut at random into connected pieces, which
// wait beside it; the child drags them onto the star until it is full, and the round ends with the
// cells flying off the screen. Nothing counts as a mistake.
class HexBlockPuzzleManager final : public BaseSessionedGameManager {
public:
    // Cells of the board, in the order they were added.
    using Shape = std::vector<int>;
    // Makes a cell, or an empty piece, under the parent given.
    using Template = std::function<Object&(Object& parent)>;

    static constexpr int BOARD_CELL_COUNT = 13;
    // The pieces that the star can be cut into: no shape has fewer than two cells.
    static constexpr int MIN_PIECES = 2;
    static constexpr int MAX_PIECES = 6;

    // The star is cut only into 2 to 6 pieces: a count outside them is logged and brought within.
    static int PlayablePieceCount(int requested);

    int numberOfPuzzlePieces = 3;
    AudioClip bounceClip, lockInClip, invalidPlacementClip, sparkleClip;
    AudioClip shortenedGameStartClip;  // Opens the first round after a restart.
    Template hexCellTemplate;
    Template pieceTemplate;
    Ref<Object> piecesParent;
    std::vector<Ref<Object>> hexCellParents;  // The board's cells, each with a HexCell and a Collider.
    std::vector<Ref<Object>> spawnPoints;     // Where piece i waits.
    Rect spawnArea;  // A large piece waits moved this far inside, so that the screen's edge cuts none off.
    std::vector<Ref<Object>> puzzlePieces;
    std::vector<Color> pieceColors;
    std::map<int, std::vector<int>> adjacencyMap;
    int totalPieceCount = 0;
    int lockedInPieceCount = 0;

    void PieceLockedIn();
    void PieceRemoved() { --lockedInPieceCount; }
    bool IsPuzzleSolved() const { return lockedInPieceCount == totalPieceCount; }
    void CheckPuzzleSolved();

    // Exposed for the tests of the cutting.
    void CreateAdjacencyMap();
    std::vector<Shape> SelectShapes() const;
    Shape BuildShape(int startCell, const std::set<int>& usedCells, int shapeSize) const;
    void FillEmptyCells(std::vector<Shape> pieceShapes);
    Routine BounceEffect(Ref<Object> pieceTransform, float duration);

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void StartNewSession() override;
    void EndSession() override;

    void ResetOccupiedCells();
    void GeneratePuzzlePieces();
    void DestroyPieces();
    Object& AddCell(Object& piece, int cellIndex, Color color);
    Color GetCellColor(int cellIndex) const;
    Object* PieceHolding(int cellIndex) const;
    void AddCellToPiece(int cellIndex, int adjacentCellIndex, Color color, std::vector<Shape>& pieceShapes);
    void AdjustCellsToSpawnLocations();
    void ScaleDownPieces();
    void KeepPiecesInSpawnArea();
    void SetDraggableHexPieceEnabled(bool isEnabled);
    Routine MakeCellsVisible();

    Routine BounceAllPiecesAndImplode();
    Routine BounceAllPieces();
    Routine ImplodePuzzlePieces();
    Routine AnimateCellToOffScreen(Ref<Object> cellTransform, float duration);
    Vec2 GetRandomOffScreenPosition() const;
};
