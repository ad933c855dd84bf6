/*
 * Measures the real program from outside, as a process in its own window. RunningApp starts it,
 * follows its log to time the start, and reads its processor time and memory from /proc, while
 * xdotool clicks and hides the window between reports. A first run without a window gets the
 * tutorial out of the way in the same data folder.
 */
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "bench/Bench.h"
#include "bench/Scenarios.h"
#include "platform/Crypto.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto SETTLING = 2s;
// Long enough for /proc's hundredths of a second to tell 0.1% apart.
constexpr auto WATCHING = 20s;

// The app as a process of its own, whose log is read as it comes.
class RunningApp {
public:
    explicit RunningApp(const std::filesystem::path& data) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kuvo");
        // The shell prints its process id and is then replaced by the app, which keeps that id. So
        // the first line read is the id that kill and /proc need.
        log.reset(
            popen(fmt::format("echo $$; exec '{}' --data '{}' 2>&1", program.string(), data.string()).c_str(),
                  "r"));
        process = std::stoi(ReadLine());
        started = SteadyClock::now();
    }
    ~RunningApp() {
        kill(process, SIGTERM);
        // Reads on until the app closes its output, so that it cannot get stuck on a full pipe
        // while pclose waits for it.
        while (!ReadLine().empty()) {
        }
    }

    // Counts from the start of the app, not from the last call. Lines read on the way are gone, so
    // ask for words in the order in which they are logged.
    double SecondsUntil(std::string_view words) {
        for (std::string line; (line = ReadLine()).find(words) == std::string::npos;) {
            if (line.empty()) throw std::runtime_error("the app ended early");
        }
        return std::chrono::duration<double>(SteadyClock::now() - started).count();
    }

    void Report(std::string_view state) const {
        std::this_thread::sleep_for(SETTLING);
        const std::string id = std::to_string(process);
        const double before = Bench::ProcessorSeconds(id);
        std::this_thread::sleep_for(WATCHING);
        fmt::print("  {}: {:.2f}% of a core, {:.0f} MiB ({:.0f} of its own)\n", state,
                   100 * (Bench::ProcessorSeconds(id) - before) / WATCHING.count(),
                   Bench::ResidentMebibytes(id), Bench::ResidentMebibytes(id, "RssAnon:"));
    }

private:
    std::string ReadLine() {
        char line[1024];
        // A line keeps its line break, so an empty answer means the end of the log.
        return std::fgets(line, sizeof line, log.get()) ? line : "";
    }

    std::unique_ptr<FILE, int (*)(FILE*)> log{nullptr, pclose};
    pid_t process = 0;
    SteadyClock::time_point started;
};

bool Xdotool(const std::string& commands) {
    return std::system(("xdotool " + commands + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

void MeasureWindow() {
    // A harmless command that succeeds only with both xdotool and a display.
    if (!Xdotool("getmouselocation"))
        return fmt::print("\nNo display or no xdotool: the real window is not measured.\n");
    const auto data = std::filesystem::temp_directory_path() / ("kuvo-bench-" + Crypto::RandomHex(8));
    // This driver is gone at the end of the statement, so the folder is free for the real app.
    Driver({.dataFolder = data}).PassTutorial();
    {
        RunningApp app(data);
        // Read before the call below, as the order in which a call's arguments are worked out is
        // not fixed.
        const double firstPicture = app.SecondsUntil("first picture");
        fmt::print("\nIn a real window: first picture after {:.2f} s, menu after {:.2f} s\n", firstPicture,
                   app.SecondsUntil("menu is on the screen"));
        app.Report("animated start page");
        Xdotool("search --name ^Kuvo$ mousemove --window %1 66 66 click 1");
        app.Report("still screen (the profiles)");
        Xdotool("search --name ^Kuvo$ windowunmap");
        app.Report("minimised");
    }
    std::filesystem::remove_all(data);
}
