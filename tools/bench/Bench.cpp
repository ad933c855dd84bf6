/*
 * Runs the app frame by frame and prints a row of timings and memory for each scene. The
 * constructor hands RunFrame to the driver, so whatever a scenario does through the driver is
 * stepped, drawn and recorded in `frames`. Measure empties that list between entering a scene and
 * playing it, and works out its row from what has gathered. Memory and processor time come from
 * /proc, so this needs Linux.
 */
#include "bench/Bench.h"

#include <unistd.h>

#include <fstream>
#include <numeric>
#include <thread>

#include "engine/draw/Stage.h"
#include "platform/Crypto.h"
#include "shell/MainGameManager.h"

namespace {

constexpr int FRAMES_BETWEEN_MEMORY_READINGS = 30;
constexpr float MENU_SECONDS = 1.5f;
// The fields of /proc/PID/stat that hold the time run in user and in kernel mode, counting from 1.
constexpr int USER_TIME_FIELD = 14;

using SteadyClock = std::chrono::steady_clock;

double ThreadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

Bench::Bench()
    : dataFolder(std::filesystem::temp_directory_path() / ("kuvo-bench-" + Crypto::RandomHex(8))),
      driver(std::make_unique<Driver>(AppOptions{.dataFolder = dataFolder})) {
    driver->app.engine.runtime.clock.isVirtual = false;
    // From here on the driver's frames go through RunFrame, which needs the window or the raster
    // made below.
    driver->frameRunner = [this] { RunFrame(); };
    try {
        window = std::make_unique<Window>(driver->app.engine, "Kuvo", false);
        driver->app.engine.audio.DisconnectOutput();  // Its clocks follow the game's, as headless.
    } catch (const std::runtime_error&) {
        // Without a window, frames are drawn into a picture of the benchmark's own size.
        screen = std::make_unique<Raster>(1280, 720);
    }
}

Bench::~Bench() {
    // The window was made from the driver's engine, so it goes first. The folder goes last, once
    // the app that uses it has ended.
    window.reset();
    driver.reset();
    std::filesystem::remove_all(dataFolder);
}

void Bench::RunFrame() {
    const auto start = SteadyClock::now();
    const double startUsed = ThreadMilliseconds();
    driver->app.engine.Step();
    if (window) {
        window->Draw();
    } else {
        compositor.Update(screen->Surface(), Scenes().screenSize, CollectDrawItems(false));
    }
    // Taken before the sleep and the memory reading below, so that neither counts as time of the
    // frame.
    frames.push_back({std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count(),
                      ThreadMilliseconds() - startUsed});
    // Sleeps until one frame's length after the start, so a frame that took longer is not followed
    // by a pause.
    if (keepsRealTime) std::this_thread::sleep_until(start + std::chrono::duration<double>(Clock::FRAME));
    if (Time::Frame() % FRAMES_BETWEEN_MEMORY_READINGS == 0)
        peakMemory = std::max(peakMemory, ResidentMebibytes());
}

void Bench::PrintHeading() const {
    fmt::print(
        "Frames are {}. Milliseconds are of the clock on the wall / of the main thread's processor time;\n"
        "a core's % is every thread's, for each second of play.\n\n",
        window ? "put in a real window" : "drawn off the screen (no display)");
    fmt::print("{:<26}{:>13}{:>13}{:>8}{:>8}{:>8}{:>12}\n", "scene", "enter ms", "max ms", "p99 ms", "core %",
               "MiB", "menu (anon)");
}

void Bench::Measure(const std::string& name, const std::function<void()>& enter,
                    const std::function<void()>& play, const std::function<void()>& leave) {
    // One frame of zeros, so that there is a longest even when `enter` runs none.
    frames = {{}};
    // In real time, as what is prepared in the background needs its time to get ready.
    keepsRealTime = true;
    enter();
    keepsRealTime = false;
    // The two maxima are sought apart and may come from different frames.
    const Frame longestOnEntering{std::ranges::max(frames, {}, &Frame::wall).wall,
                                  std::ranges::max(frames, {}, &Frame::processor).processor};
    frames.clear();
    peakMemory = ResidentMebibytes();
    const double usedBefore = ProcessorSeconds();
    play();
    const double used = ProcessorSeconds() - usedBefore;
    // Seconds of the game, not of the wall clock: 2 s of processor time over 10 s played is 20%,
    // however fast the frames ran. `play` must run at least one frame, as the figures below need
    // one.
    const double played = Clock::FRAME * static_cast<double>(frames.size());

    std::vector<double> wall(frames.size());
    std::ranges::transform(frames, wall.begin(), &Frame::wall);
    std::ranges::sort(wall);
    // Worked out before `leave`, which may run frames of its own or, through ReturnToMenu, empty
    // the list.
    const double longestUsed = std::ranges::max(frames, {}, &Frame::processor).processor;
    std::string afterwards;
    if (leave) {
        leave();
        afterwards =
            fmt::format("{:.0f} ({:.0f})", ResidentMebibytes(), ResidentMebibytes("self", "RssAnon:"));
    }
    // Of 200 sorted frames, the p99 is the one at index 198, the second longest.
    fmt::print("{:<26}{:>6.1f} /{:>5.1f}{:>6.1f} /{:>5.1f}{:>8.1f}{:>8.1f}{:>8.0f}{:>12}\n", name,
               longestOnEntering.wall, longestOnEntering.processor, wall.back(), longestUsed,
               wall.at(wall.size() * 99 / 100), 100 * used / played, peakMemory, afterwards);
    std::fflush(stdout);
    frames = {};
    driver->TakeHeard();
}

// In real time, so that the menu has let go of the game when its memory is read.
void Bench::ReturnToMenu() {
    MainGameManager::Instance->ReturnToMenu();
    keepsRealTime = true;
    driver->Wait(MENU_SECONDS);
    keepsRealTime = false;
    // Frames of the menu belong to no row.
    frames = {};
    driver->TakeHeard();
}

double Bench::ResidentMebibytes(const std::string& process, const std::string& kind) {
    // Reads word by word up to the label; the number after it is in units of 1024 bytes, so 204800
    // gives 200. Without the file or the label the answer is 0.
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word && word != kind;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double Bench::ProcessorSeconds(const std::string& process) {
    std::ifstream stat("/proc/" + process + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in the second field may hold spaces, but not a closing bracket and a space.
    std::istringstream fields(line.substr(line.rfind(") ") + 2));
    std::string field;
    // The text starts at field 3, so eleven fields are passed over before user time (14) and
    // kernel time (15). Both are in clock ticks: at 100 a second, 250 ticks are 2.5 s.
    for (int skipped = 3; skipped < USER_TIME_FIELD; ++skipped) fields >> field;
    double user = 0;
    double kernel = 0;
    fields >> user >> kernel;
    return (user + kernel) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
