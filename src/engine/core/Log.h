#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The app's log; any thread may write. Lines go to standard error unless a Listener mutes them.
namespace Log {

// Error is a failure the app expects and handles (a server that is down). Problem is a defect of
// ours (an escaped exception, a missing asset, overflowing text): tests fail on it.
enum class Level { Info, Warning, Error, Problem };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Problem(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Problem, fmt::format(format, std::forward<Args>(args)...));
}

// Receives every line written while it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback onLine, bool mutesStandardError = false);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    Callback onLine;
    bool mutesStandardError;
};

void Exception(std::string_view where, const std::exception_ptr& error);

}  // namespace Log

// Runs a callback so that an exception from it is logged and play goes on.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(where, std::current_exception());
    }
}
