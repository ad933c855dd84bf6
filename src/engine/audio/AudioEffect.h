#pragma once

#include <span>

// Signal processing between a source and the speakers. Runs on the audio thread.
class AudioEffect {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    virtual ~AudioEffect() = default;

    // Changes interleaved samples in place.
    virtual void Process(std::span<float> samples) = 0;
};
