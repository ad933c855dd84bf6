/*
 * Advances a run's clock by one fixed step per Tick and lets other code read or scale it through
 * free functions that look up the current run.
 */
#include "engine/core/Clock.h"

#include <cmath>

#include "engine/core/Runtime.h"

void Clock::Tick() {
    ++frame;
    time += FRAME * scale;
    delta = static_cast<float>(FRAME * scale);
}

namespace Time {

float Now() {
    return static_cast<float>(Runtime::Current().clock.time);
}

float Delta() {
    return Runtime::Current().clock.delta;
}

float Unscaled() {
    return static_cast<float>(static_cast<double>(Frame()) * Clock::FRAME);
}

std::int64_t Frame() {
    return Runtime::Current().clock.frame;
}

float Scale() {
    return Runtime::Current().clock.scale;
}

void SetScale(float scale) {
    Runtime::Current().clock.scale = scale;
}

float NextPose(float after, float step) {
    constexpr float TOLERANCE = 1e-3f;
    // The tolerance counts a time a hair below a grid point as on it: 2.9995 steps gives pose 4,
    // not 3 again.
    return (std::floor(after / step + TOLERANCE) + 1) * step;
}

std::chrono::system_clock::time_point Calendar() {
    const Clock& clock = Runtime::Current().clock;
    if (!clock.isVirtual) return std::chrono::system_clock::now();
    // Multiplying first keeps fractions of a second: frame 90 is 1,500,000 microseconds.
    return clock.startedAt + std::chrono::microseconds(clock.frame * 1'000'000 / Clock::FRAMES_PER_SECOND);
}

}  // namespace Time
