#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// Keeps the log out of the test's output, and fails the test on a problem that it did not take.
class LogRecorder {
public:
    ~LogRecorder() {
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
    }

    const std::string& Text() const { return text; }
    bool Holds(std::string_view part) const { return text.find(part) != std::string::npos; }
    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

private:
    void Record(Log::Level level, std::string_view line) {
        text.append(line).push_back('\n');
        if (level == Log::Level::Problem) problems.emplace_back(line);
    }

    std::string text;
    std::vector<std::string> problems;
    Log::Listener listener{[this](Log::Level level, std::string_view line) { Record(level, line); }, true};
};
