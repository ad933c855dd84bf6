/*
 * Turns a chosen voice into settings of the playback source: a pitch and, for some voices, a
 * filter. ChangeVoice remembers the preset, and ClearTail builds the filter from it, both then and
 * whenever it is called before a playback.
 */
#include "voice/AudioVoiceEffects.h"

#include "engine/core/Log.h"
#include "voice/VoiceFilters.h"

std::string_view NameOf(VoiceEffect effect) {
    constexpr std::string_view NAMES[] = {"Normal", "Fast",       "Slow",       "Echo",   "Distortion",
                                          "Robot",  "DuckVolume", "UnderWater", "LowPass"};
    // The enum's value is the index, so the names must stay in the order of VoiceEffect.
    return NAMES[static_cast<int>(effect)];
}

std::vector<VoicePreset> AudioVoiceEffects::GetVoicePresets() {
    using enum VoiceEffect;
    return {
        {Normal},
        {Fast, 1.55f},
        {Slow, 0.68f},
        {Echo, 1, VoiceFilters::Echo},
        {Distortion, 0.9f, VoiceFilters::Distortion},
        {Robot, 1, VoiceFilters::Robot},
        {DuckVolume, 1.25f, VoiceFilters::Ducking},
        {UnderWater, 1, VoiceFilters::UnderWater},
        {LowPass, 1, VoiceFilters::LowPass},
    };
}

void AudioVoiceEffects::ChangeVoice(VoiceEffect effect) {
    const std::vector<VoicePreset> presets = GetVoicePresets();
    // The result is dereferenced unchecked, which relies on a preset for each effect in the list
    // above.
    current = *std::ranges::find(presets, effect, &VoicePreset::name);
    Log::Info("Preset: {}", NameOf(effect));
    audioSource->pitch = current.pitch;
    ClearTail();
}

void AudioVoiceEffects::ClearTail() {
    // A filter made anew holds no earlier sound. Voices without a filter set null, which also
    // removes the previous voice's filter.
    audioSource->effect = current.makeFilter ? current.makeFilter() : nullptr;
}
