#pragma once

#include <filesystem>

#include "engine/assets/AssetIndex.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

// One run of the engine, with no window of its own; one exists at a time. Game code reaches its parts
// through Scenes(), Input(), Audio(), Assets, Time and Random.
class Engine {
public:
    struct Options {
        std::filesystem::path contentFolder = FindContentFolder();
        std::uint64_t seed = 1;
        Vec2 screenSize{1280, 720};
        bool virtualClock = true;
    };

    explicit Engine(const Options& options);
    ~Engine();

    static Engine& Current();
    // "content" beside the program, or one folder up.
    static std::filesystem::path FindContentFolder();

    // Runs one frame: loads, fixed steps, input, updates, coroutines, animators, triggers, late updates,
    // destruction. While paused, only the calendar moves on.
    void Step();

    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }

    // Tells every component, then destroys the scenes. Tasks that outlive them can still be stepped.
    void Quit();

    Runtime runtime;
    AssetIndex assets;
    Mixer audio;
    InputSystem input;
    World world;
    Event<> fixedStep;  // After the components' FixedUpdate; for physics.

private:
    double unsimulatedTime = 0;
    bool paused = false;
};
