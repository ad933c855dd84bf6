#include "bench/Bench.h"

#include <fstream>
#include <numeric>
#include <thread>

#include "engine/draw/Stage.h"
#include "platform/Crypto.h"
#include "shell/MainGameManager.h"

namespace {

constexpr int FRAMES_BETWEEN_MEMORY_READINGS = 30;

using SteadyClock = std::chrono::steady_clock;

}  // namespace

Bench::Bench()
    : dataFolder(std::filesystem::temp_directory_path() / ("kuvo-bench-" + Crypto::RandomHex(8))),
      driver(std::make_unique<Driver>(AppOptions{.dataFolder = dataFolder})) {
    driver->app.engine.runtime.clock.isVirtual = false;
    driver->frameRunner = [this] { RunFrame(); };
}

Bench::~Bench() {
    driver.reset();
    std::filesystem::remove_all(dataFolder);
}

void Bench::RunFrame() {
    const auto start = SteadyClock::now();
    driver->app.engine.Step();
    compositor.Update(screen.Surface(), Scenes().screenSize, CollectDrawItems(false));
    milliseconds.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
    if (keepsRealTime) std::this_thread::sleep_until(start + std::chrono::duration<double>(Clock::FRAME));
    if (Time::Frame() % FRAMES_BETWEEN_MEMORY_READINGS == 0)
        peakMemory = std::max(peakMemory, ResidentMebibytes());
}

void Bench::PrintHeading() {
    fmt::print("{:<26}{:>10}{:>9}{:>9}{:>9}{:>8}{:>7}\n", "scene", "enter ms", "mean ms", "p99 ms", "max ms",
               "core %", "MiB");
}

void Bench::Measure(const std::string& name, const std::function<void()>& enter,
                    const std::function<void()>& play) {
    milliseconds = {0};
    // In real time, as what is prepared in the background needs its time to get ready.
    keepsRealTime = true;
    enter();
    keepsRealTime = false;
    const double longestOnEntering = std::ranges::max(milliseconds);
    milliseconds.clear();
    peakMemory = ResidentMebibytes();
    play();

    std::ranges::sort(milliseconds);
    const double mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
                        static_cast<double>(milliseconds.size());
    fmt::print("{:<26}{:>10.1f}{:>9.2f}{:>9.1f}{:>9.1f}{:>8.1f}{:>7.0f}\n", name, longestOnEntering, mean,
               milliseconds.at(milliseconds.size() * 99 / 100), milliseconds.back(),
               mean / (10 * Clock::FRAME), peakMemory);
    std::fflush(stdout);
    milliseconds = {};
    driver->TakeHeard();
}

void Bench::ReturnToMenu() {
    MainGameManager::Instance->ReturnToMenu();
    driver->Wait(1.5f);
    milliseconds = {};
    driver->TakeHeard();
}

double Bench::ResidentMebibytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}
