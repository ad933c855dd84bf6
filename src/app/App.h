#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

struct AppOptions {
    std::string edition = "English";
    std::filesystem::path dataFolder;  // Empty for the user's own.
    std::filesystem::path configFile;
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
    bool headless = true;  // A virtual clock and a scripted desktop.
};

// One run of Kuvo, with its main scene loading. Step its engine, or give the engine to a Window.
class App {
public:
    // Throws std::runtime_error, with a line fit to show, for options that cannot work.
    explicit App(const AppOptions& options);

    Platform platform;
    Engine engine;
};
