#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

enum class VoiceEffect { Normal, Fast, Slow, Echo, Distortion, Robot, DuckVolume, UnderWater, LowPass };

std::string_view NameOf(VoiceEffect effect);

// How one voice is made: a change of speed, a filter, or neither.
struct VoicePreset {
    VoiceEffect name;
    float pitch = 1;
    std::function<std::shared_ptr<AudioEffect>()> makeFilter = {};
};

// Chooses the voice in which a take is played back. The take itself is never changed.
class AudioVoiceEffects final : public Component {
public:
    // One for each effect, in the order in which they are offered.
    static std::vector<VoicePreset> GetVoicePresets();

    void SetAudioSource(AudioSource& source) { audioSource = source; }
    // Is heard at once, and holds for later takes too.
    void ChangeVoice(VoiceEffect effect);
    // Silences what still rings in the filter from the last playback.
    void ClearTail();

private:
    Ref<AudioSource> audioSource;
    VoicePreset current{VoiceEffect::Normal};
};
