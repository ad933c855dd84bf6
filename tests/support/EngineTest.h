/*
 * Lets a test move the engine on by whole frames, so that a wait is a count of steps and not real
 * time.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Game.h"
#include "support/LogRecorder.h"

// A bare engine at 1280x720 with one empty, loaded scene.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        engine.Stir();
        while (frames-- > 0) engine.Step();
    }
    void Wait(float seconds) { Step(Round(seconds * Clock::FRAMES_PER_SECOND)); }
    Vec2 Pixel(Vec2 world) const { return root.GetScene().camera.ToScreen() * world; }

    // Declared first, so it records while the engine is built and outlives it; root comes last
    // because its initializer uses the engine.
    LogRecorder log;
    Engine engine{{}};
    Object& root = LoadEmptyScene();

private:
    Object& LoadEmptyScene() {
        engine.world.Register("Test", [](Scene&) {});
        Scene& scene = engine.world.Load("Test");
        engine.Step();
        return scene.root;
    }
};
