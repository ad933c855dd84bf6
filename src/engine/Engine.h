#pragma once

#include <map>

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
    // destruction. While paused, only the calendar moves on. A frame in which nothing could change only
    // moves the clocks on, as a whole one would have done: the engine rests.
    void Step();
    // Whether the last frame rested, and how many frames on from now will rest for sure if nothing outside
    // the engine stirs: none while anything is due, and INT_MAX when nothing waits at all.
    bool Rested() const { return rested; }
    std::int64_t FramesOfRest() const;
    // Why the coming frame cannot rest, for a developer who wonders; empty when it can.
    std::string Unrest() const;

    // Tells the engine that code outside its frames, such as a window's events or a test, may have changed
    // the scenes: the next frame does not rest.
    void Stir() { input.Stir(); }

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
    bool CanRest() const;

    double unsimulatedTime = 0;
    bool paused = false;
    bool rested = false;
    bool tellsUnrest = false;  // Logs, once a second, what keeps the engine awake.
    int restedFrames = 0;
    std::map<std::string, int> unrestTally;  // Each reason, and in how many frames of the second it held.
};
