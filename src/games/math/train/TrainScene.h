/*
 * Declares the one call that fills a scene with a train game of the chosen variant.
 */
#pragma once

class Scene;

namespace Kuvo::Game::Train {

enum class Variant { PrePlaced, Steam, Coach, Express };

void BuildTrainScene(Scene& scene, Variant variant);

}  // namespace Kuvo::Game::Train
