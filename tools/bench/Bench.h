#pragma once

#include "drive/Driver.h"
#include "engine/draw/Compositor.h"

// The app in a fresh folder, with every frame stepped, drawn as the window would draw it, and timed.
class Bench {
public:
    Bench();
    ~Bench();

    Driver& App() { return *driver; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    // Prints a row for the frames that `play` runs. Those of `enter` count only for their longest.
    void Measure(const std::string& name, const std::function<void()>& enter,
                 const std::function<void()>& play);
    void ReturnToMenu();

    static void PrintHeading();
    static double ResidentMebibytes(const std::string& process = "self");

private:
    void RunFrame();

    std::filesystem::path dataFolder;
    std::unique_ptr<Driver> driver;
    Raster screen{1280, 720};
    Compositor compositor;
    std::vector<double> milliseconds;
    double peakMemory = 0;
    bool keepsRealTime = false;
};
