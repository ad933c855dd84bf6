/*
 * Reads the command line, claims the data folder, and then either runs the app in a window or
 * hands its link to the Kuvo that already holds the folder. Errors anywhere on the way are thrown
 * as exceptions, and main turns them into one line on stderr and exit code 1. The lock must be
 * settled before the App is built, because a second run on the same folder has to stop there.
 */
#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/Window.h"
#include "platform/InstanceLock.h"
#include "platform/LinuxDesktop.h"

namespace fs = std::filesystem;

namespace {

// A running app opens its end of the hand-over only once it has started.
constexpr auto HAND_OVER_PATIENCE = std::chrono::seconds(10);
// With ten seconds of patience this allows about a hundred tries, fewer if a try itself takes
// time.
constexpr auto HAND_OVER_RETRY = std::chrono::milliseconds(100);

// The two {} take the built editions and the default data folder, in that order. A literal brace
// added to this text must be doubled.
constexpr const char* USAGE =
    R"(usage: kuvo [--edition NAME] [--data DIR] [--config FILE] [--fullscreen] [LINK]

Opens Kuvo, the learning games for children of three to eight.

  --edition NAME   the edition to open, English unless given: {}
  --data DIR       where profiles, statistics and pictures are kept, instead of {}
  --config FILE    the addresses of real cloud services; with none, nothing leaves the device
  --fullscreen     fills the screen
  LINK, --link LINK
                   a kuvo:// link to follow, such as the one that ends a sign-in in the browser
  -h, --help       shows this and does nothing else

One Kuvo at a time runs on a data folder: started again with a link, it hands the link to the one
that runs and exits.
)";

std::string BuiltEditions() {
    std::vector<std::string> names;
    // With an error code passed, a folder that cannot be opened gives an empty range and no
    // exception, so the help can still say that none is built.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Engine::FindContentFolder() / "editions", error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names.empty() ? "none is built" : fmt::format("{}", fmt::join(names, ", "));
}

// The link given with --link or as a plain word, as a desktop's launcher passes it.
std::string LinkOf(const CommandLine& line) {
    std::vector<std::string> links = line.PlainWords();
    if (line.Has("--link")) links.push_back(line.Get("--link"));
    // A plain word and --link together count as two, even when they are the same link.
    if (links.size() > 1) throw std::runtime_error("one link at a time");
    if (!links.empty() && links[0].find("://") == std::string::npos)
        throw std::runtime_error("unknown argument " + links[0]);
    return links.empty() ? "" : links[0];
}

int HandOver(const fs::path& folder, const std::string& link) {
    if (link.empty()) {
        fmt::print(stderr, "kuvo: Kuvo already runs on the data folder {}\n", folder.string());
        return 1;
    }
    // The pause follows a failed try, so the first try is made at once. The steady clock keeps a
    // change of the system time from stretching or cutting the wait.
    for (const auto deadline = std::chrono::steady_clock::now() + HAND_OVER_PATIENCE;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(HAND_OVER_RETRY)) {
        if (LinuxDesktop::ForwardLink(folder, link)) {
            fmt::print("kuvo: handed the link to the Kuvo that runs on the data folder {}\n",
                       folder.string());
            return 0;
        }
    }
    fmt::print(stderr, "kuvo: Kuvo runs on the data folder {} but takes no link\n", folder.string());
    return 1;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const CommandLine line({arguments, arguments + count}, {"--edition", "--data", "--config", "--link"},
                               {"--fullscreen", "--help", "-h"}, true);
        // Help comes before any work on the data folder, but after parsing, so an unknown option
        // beside --help is still an error.
        if (line.Has("--help") || line.Has("-h")) {
            fmt::print(fmt::runtime(USAGE), BuiltEditions(), LinuxDesktop::DefaultDataFolder().string());
            return 0;
        }
        const std::string link = LinkOf(line);
        const fs::path folder = Platform::PrepareDataFolder(line.Get("--data"));
        // Declared before the app and the window, so it is destroyed after both and still stands
        // while they shut down.
        const InstanceLock lock(folder);
        if (!lock.IsHeld()) return HandOver(folder, link);

        // The folder is passed as typed and not as prepared: without --data it stays empty, and
        // App then leaves --data out of the relaunch arguments.
        App app({.edition = line.Get("--edition", "English"),
                 .dataFolder = line.Get("--data"),
                 .configFile = line.Get("--config"),
                 .seed = std::random_device{}(),
                 .headless = false});
        Window window(app.engine, "Kuvo", line.Has("--fullscreen"));
        if (!link.empty()) app.platform.desktop->ReceiveLink(link);
        window.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kuvo: {}\n", error.what());
        return 1;
    }
}
