/*
 * Numbers come from the current Runtime's randomState, which moves one step per draw, so adding or
 * dropping a draw shifts every later result.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace Random {
namespace {

// SplitMix64, so that a seed means the same on every standard library.
std::uint64_t Next() {
    std::uint64_t bits = Runtime::Current().randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Fraction() {
    // Keeps 24 bits, as many as a float holds exactly, so the largest result is 16777215 /
    // 16777216 and never rounds up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

}  // namespace

int Range(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Range(float min, float max) {
    return min + (max - min) * Fraction();
}

bool Chance(float probability) {
    return Fraction() < probability;
}

}  // namespace Random
