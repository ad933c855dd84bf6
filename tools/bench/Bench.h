#pragma once

#include "drive/Driver.h"
#include "engine/Window.h"
#include "engine/draw/Compositor.h"

// The app in a fresh folder, with every frame stepped, drawn and timed. With a display, each frame is put in
// a real window as the app's own would be; without one, it is drawn off the screen.
class Bench {
public:
    Bench();
    ~Bench();

    Driver& App() { return *driver; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    // Prints a row for the frames that `play` runs. Those of `enter` count only for their longest. With
    // `leave`, the row also tells what is resident once it has run.
    void Measure(const std::string& name, const std::function<void()>& enter,
                 const std::function<void()>& play, const std::function<void()>& leave = {});
    void ReturnToMenu();

    void PrintHeading() const;
    // All of it, or of one kind in /proc/PID/status: "RssAnon:" is what the process made itself, "RssFile:"
    // the programs and libraries, which the system can take back and read again.
    static double ResidentMebibytes(const std::string& process = "self", const std::string& kind = "VmRSS:");
    // Of every thread that the process has run, as /proc counts them: to a hundredth of a second.
    static double ProcessorSeconds(const std::string& process = "self");

private:
    // Milliseconds.
    struct Frame {
        double wall = 0;
        double processor = 0;  // Of the main thread.
    };

    void RunFrame();

    std::filesystem::path dataFolder;
    std::unique_ptr<Driver> driver;
    std::unique_ptr<Window> window;
    std::unique_ptr<Raster> screen;  // Without a window.
    Compositor compositor;
    std::vector<Frame> frames;
    double peakMemory = 0;
    bool keepsRealTime = false;
};
