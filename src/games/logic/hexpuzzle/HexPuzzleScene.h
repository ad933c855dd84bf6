#pragma once

class Scene;

// The hex block puzzle with that many pieces to a round.
void BuildHexPuzzleScene(Scene& scene, int pieceCount);
