#pragma once

#include <memory>

#include "engine/audio/AudioEffect.h"

namespace soundtouch {
class SoundTouch;
}

// Multiplies the pitch by a factor and keeps the pace, at the cost of a short delay.
class PitchShift final : public AudioEffect {
public:
    explicit PitchShift(float factor);
    ~PitchShift() override;

    void Process(std::span<float> samples) override;

private:
    std::unique_ptr<soundtouch::SoundTouch> processor;
    bool primed = false;
};
