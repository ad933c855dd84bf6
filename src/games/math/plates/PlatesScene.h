#pragma once

class Scene;

namespace Kuvo::Game::Plates {

enum class Factors { Small, Large };

}  // namespace Kuvo::Game::Plates

// Plates of things, and the sum of them answered in three boxes.
void BuildPlatesScene(Scene& scene, Kuvo::Game::Plates::Factors factors);
