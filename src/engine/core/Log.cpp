/*
 * Passes each line to the living listeners in order of registration, then to standard error unless
 * one of them mutes it. One lock covers registration and writing.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

// Recursive, so that a listener's callback may itself log on the same thread.
std::recursive_mutex mutex;
std::vector<Listener*> listeners;

// Indexed by Level, so the order must match the enum.
constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "problem: "};

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    bool muted = false;
    for (const Listener* listener : listeners) {
        listener->onLine(level, line);
        muted |= listener->mutesStandardError;
    }
    if (muted) return;
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", PREFIXES[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
}

Listener::Listener(Callback onLine, bool mutesStandardError)
    : onLine(std::move(onLine)), mutesStandardError(mutesStandardError) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

void Exception(std::string_view where, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Problem("exception in {}: {}", where, exception.what());
    } catch (...) {
        Problem("exception in {}", where);
    }
}

}  // namespace Log
