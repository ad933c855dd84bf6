#pragma once

class Scene;

// Tap the fish that swim the way Kuvo asks.
void BuildDirectionFishScene(Scene& scene);
