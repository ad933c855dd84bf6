#pragma once

#include "engine/Game.h"

namespace Kuvo::Game::Fish {

// The bubbles that Kuvo blows while he asks, rising from `bubbleSpawnPoint` while spawning is on.
class KuvoBubbleSpawner final : public Component {
public:
    std::function<Object&(Object& parent)> kuvoBubbleTemplate;  // With a Sprite, and a BubbleDrift to move.
    Ref<Object> bubbleSpawnPoint;
    std::vector<Picture> bubbleSprites;
    float spawnRate = 1;  // Bubbles a second.
    float bubbleSpeed = 15;
    bool spawningEnabled = false;

    void StartSpawning() { spawningEnabled = true; }
    void StopSpawning() { spawningEnabled = false; }

private:
    void Update() override;
    void Spawn();

    float timer = 0;  // It runs while spawning is off too.
};

// Moves its object at a steady velocity, in units a second.
class BubbleDrift final : public Component {
public:
    Vec2 velocity{};

private:
    void Update() override { object().position += velocity * Time::Delta(); }
};

// Makes the background's bubbles, from its own place.
class BubbleSpawner final : public Component {
public:
    std::function<Object&(Object& parent)> bubbleTemplate;  // Carrying a BubbleController.
    float spawnRate = 1;

private:
    void Update() override;

    float timer = 0;
};

// A background bubble: it takes a look, a place across the screen, a size and a pace of its own,
// rises, and is gone above the top.
class BubbleController final : public Component {
public:
    static constexpr float TOP = 100;
    static constexpr float SPREAD = 250;  // Half the width across which bubbles rise.

    std::vector<Picture> bubbleSprites;
    Ref<Sprite> spriteRenderer;
    float speed = 0;

private:
    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace Kuvo::Game::Fish
