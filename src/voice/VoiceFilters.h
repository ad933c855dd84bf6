#pragma once

#include <memory>

#include "engine/audio/AudioEffect.h"

// The signal processing behind the funny voices. Each call makes a filter with no memory of earlier sound.
// They treat their input as mono, as a take is.
namespace VoiceFilters {

std::shared_ptr<AudioEffect> Echo();
std::shared_ptr<AudioEffect> Distortion();
std::shared_ptr<AudioEffect> Robot();
std::shared_ptr<AudioEffect> Ducking();
std::shared_ptr<AudioEffect> UnderWater();
std::shared_ptr<AudioEffect> LowPass();

}  // namespace VoiceFilters
