#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A program that runs beside a test, and is stopped with it.
class ChildProcess {
public:
    // With `withErrors`, what it writes to standard error comes with its output.
    explicit ChildProcess(std::vector<std::string> command, bool withErrors = false) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        if (withErrors) posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    }
    ChildProcess(const ChildProcess&) = delete;

    ~ChildProcess() {
        if (id > 0) kill(id, SIGTERM);
        close(input[1]);
        close(output[0]);
        if (id > 0) waitpid(id, nullptr, 0);
    }

    // Its exit status once it has ended; -1 when a signal ended it.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // As if its plug were pulled.
    void Kill() const { kill(id, SIGKILL); }

    // Empty at the end of the output.
    std::string ReadLine() {
        std::string line;
        for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) line += next;
        return line;
    }

    // The first line that holds `text`, if it comes within the time.
    std::optional<std::string> AwaitLine(std::string_view text, std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (std::string line;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = output[0], .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char next = 0;
            if (read(output[0], &next, 1) != 1) return std::nullopt;
            if (next != '\n') {
                line += next;
            } else if (line.find(text) != std::string::npos) {
                return line;
            } else {
                line.clear();
            }
        }
    }

private:
    pid_t id = 0;
    int input[2]{};
    int output[2]{};
};
