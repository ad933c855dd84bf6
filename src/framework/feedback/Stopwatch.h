#pragma once

#include <optional>

#include "engine/core/Clock.h"

// Adds up laps of game time. A Stop with no lap running records nothing.
class Stopwatch {
public:
    void Start() { startTime = Time::Now(); }
    void Stop() {
        if (startTime) total += Time::Now() - *startTime;
        startTime.reset();
    }
    void Reset() { *this = {}; }
    float GetTotalTime() const { return total; }

private:
    std::optional<float> startTime;
    float total = 0;
};
