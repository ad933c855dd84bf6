/*
 * Runs a driver from standard input: each line is a command, and its reply goes to standard
 * output. Options are checked before the driver is built, and an exception from either step or
 * from a command ends the run with a message on stderr and exit code 1.
 */
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace {

AppOptions ReadOptions(const CommandLine& line) {
    constexpr int LONGEST_SIDE = 8192;
    if (!line.Has("--data")) throw std::runtime_error("--data DIR is needed");
    int width = 0, height = 0;
    // Both sides start at 0, so a size of "800" leaves the height at 0 and is refused below.
    std::sscanf(line.Get("--size", "1280x720").c_str(), "%dx%d", &width, &height);
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE) {
        throw std::runtime_error("--size takes WIDTHxHEIGHT in pixels");
    }
    std::uint64_t seed = 0;
    if (!(std::istringstream(line.Get("--seed", "1")) >> seed))
        throw std::runtime_error("--seed takes a number");
    return {line.Get("--edition", "English"), line.Get("--data"), line.Get("--config"), seed,
            Vec2(width, height)};
}

}  // namespace

int main(int count, char** arguments) {
    try {
        Driver driver(ReadOptions(CommandLine({arguments, arguments + count},
                                              {"--data", "--edition", "--seed", "--size", "--config"})));
        // The word is checked before the next read, so "quit" still gets its reply and no further
        // line is awaited. Flushing each reply lets a program at the other end of a pipe read it
        // before sending more.
        for (std::string line, command; command != "quit" && std::getline(std::cin, line);) {
            std::cout << RunCommand(driver, line) << std::endl;
            std::istringstream(line) >> command;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kuvo-drive: {}\n", error.what());
        return 1;
    }
}
