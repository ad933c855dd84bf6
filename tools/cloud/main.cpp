// kuvo-cloud serves the stand-in cloud on 127.0.0.1 until it is interrupted.

#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <map>

#include "engine/Engine.h"
#include "localcloud/LocalCloud.h"
#include "localcloud/LoopbackServer.h"
#include "platform/CloudSettings.h"
#include "platform/Config.h"

namespace {

// Thrown as the error's text for bad arguments; main prints it and returns 2.
constexpr const char* USAGE =
    "Usage: kuvo-cloud --data DIR --port N [--packs DIR]   (port 0 takes a free one)";

std::map<std::string, std::string> ReadOptions(int argc, char** argv) {
    // The packs that the app beside it would find.
    std::map<std::string, std::string> options{
        {"--data", ""}, {"--port", ""}, {"--packs", Engine::FindContentFolder() / "packs"}};
    // Options come in pairs of name and value. The keys set above are the names allowed, and a
    // repeated one takes its last value.
    for (int i = 1; i < argc; i += 2) {
        if (!options.contains(argv[i]) || i + 1 == argc) throw std::invalid_argument(USAGE);
        options[argv[i]] = argv[i + 1];
    }
    if (options["--data"].empty()) throw std::invalid_argument(USAGE);
    return options;
}

uint16_t ReadPort(const std::string& text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be a number up to 65535: "80x" stops at the x, and "" or "70000" gives
    // an error.
    if (error != std::errc() || *end != '\0') throw std::invalid_argument(USAGE);
    return port;
}

}  // namespace

int main(int argc, char** argv) try {
    auto options = ReadOptions(argc, argv);

    // Blocked before the server is made, as new threads inherit this. Otherwise a signal could end
    // the process at once, without the destructors.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LocalCloud cloud(options["--data"], options["--packs"], CloudSettings(Config()).redirectUrl);
    // Made after the cloud that it calls, and so destroyed before it.
    const LoopbackServer server(ReadPort(options["--port"]), std::bind_front(&LocalCloud::Handle, &cloud));
    fmt::print("standIn.url = {}\n", server.BaseUrl());
    // Whoever reads this through a pipe needs the address now, not at exit.
    std::fflush(stdout);

    int received = 0;
    // Sleeps until one of the two signals comes; success is 0, which becomes the exit code.
    return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
