#include "engine/audio/PitchShift.h"

#include <SoundTouch.h>

#include <algorithm>

namespace {

// The processor answers in bursts; this many frames in hand bridge the gaps between them.
constexpr unsigned RESERVE_FRAMES = 2048;

}  // namespace

PitchShift::PitchShift(float factor) : processor(std::make_unique<soundtouch::SoundTouch>()) {
    processor->setSampleRate(RATE);
    processor->setChannels(CHANNELS);
    processor->setPitch(factor);
    // Window lengths that suit speech.
    processor->setSetting(SETTING_SEQUENCE_MS, 40);
    processor->setSetting(SETTING_SEEKWINDOW_MS, 15);
    processor->setSetting(SETTING_OVERLAP_MS, 8);
}

PitchShift::~PitchShift() = default;

void PitchShift::Process(std::span<float> samples) {
    const auto frames = static_cast<unsigned>(samples.size() / CHANNELS);
    processor->putSamples(samples.data(), frames);
    std::ranges::fill(samples, 0.0f);
    primed = primed || processor->numSamples() >= frames + RESERVE_FRAMES;
    if (primed) processor->receiveSamples(samples.data(), frames);
}
