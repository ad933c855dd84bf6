#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

// A program that runs beside a test, and is stopped with it.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    }
    ChildProcess(const ChildProcess&) = delete;

    ~ChildProcess() {
        kill(id, SIGTERM);
        close(input[1]);
        close(output[0]);
        waitpid(id, nullptr, 0);
    }

    // As if its plug were pulled.
    void Kill() const { kill(id, SIGKILL); }

    // Empty at the end of the output.
    std::string ReadLine() {
        std::string line;
        for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) line += next;
        return line;
    }

private:
    pid_t id = 0;
    int input[2]{};
    int output[2]{};
};
