#include <random>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/Window.h"
#include "platform/LinuxDesktop.h"

int main(int count, char** arguments) {
    try {
        const CommandLine line({arguments, arguments + count}, {"--edition", "--data", "--config", "--link"},
                               {"--fullscreen"});
        if (line.Has("--link") && LinuxDesktop::ForwardLink(line.Get("--data"), line.Get("--link"))) return 0;

        App app({.edition = line.Get("--edition", "English"),
                 .dataFolder = line.Get("--data"),
                 .configFile = line.Get("--config"),
                 .seed = std::random_device{}(),
                 .headless = false});
        Window window(app.engine, "Kuvo", line.Has("--fullscreen"));
        if (line.Has("--link")) app.platform.desktop->ReceiveLink(line.Get("--link"));
        window.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kuvo: {}\n", error.what());
        return 1;
    }
}
