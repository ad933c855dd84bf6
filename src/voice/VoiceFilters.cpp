#include "voice/VoiceFilters.h"

#include <vector>

#include "engine/core/Math.h"

namespace VoiceFilters {
namespace {

constexpr float RATE = AudioEffect::RATE;

// A sine wave, a sample a call.
class Oscillator {
public:
    explicit Oscillator(float hertz) : step(hertz / RATE) {}

    float operator()() {
        phase += step - std::floor(phase);
        return std::sin(2 * PI * phase);
    }

private:
    float step;
    float phase = 0;
};

// Remembers the latest samples.
class DelayLine {
public:
    explicit DelayLine(float longestSeconds) : past(static_cast<std::size_t>(longestSeconds * RATE) + 2) {}

    float Push(float sample) { return past[++newest % past.size()] = sample; }

    float Before(float seconds) const {
        const float distance = seconds * RATE;
        const auto whole = static_cast<std::size_t>(distance);
        return Lerp(At(whole), At(whole + 1), distance - static_cast<float>(whole));
    }

private:
    float At(std::size_t age) const { return past[(newest + past.size() - age) % past.size()]; }

    std::vector<float> past;
    std::size_t newest = 0;
};

// A two-pole state-variable low-pass filter; less damping rings more at the cutoff.
class Muffler {
public:
    float operator()(float sample, float cutoffHertz, float damping) {
        const float pace = 2 * PI * cutoffHertz / RATE;
        low += pace * band;
        band += pace * (sample - low - damping * band);
        return low;
    }

private:
    float low = 0;
    float band = 0;
};

// Makes an effect of a function from one sample to the next.
template <class Step>
std::shared_ptr<AudioEffect> PerSample(Step step) {
    struct Effect final : AudioEffect {
        explicit Effect(Step step) : step(std::move(step)) {}

        void Process(std::span<float> samples) override {
            for (std::size_t i = 0; i + 1 < samples.size(); i += CHANNELS) {
                samples[i] = samples[i + 1] = std::clamp(step(samples[i]), -1.0f, 1.0f);
            }
        }

        Step step;
    };
    return std::make_shared<Effect>(std::move(step));
}

}  // namespace

std::shared_ptr<AudioEffect> Echo() {
    constexpr float DELAY = 0.28f, FEEDBACK = 0.5f;
    return PerSample([line = DelayLine(DELAY)](float sample) mutable {
        return 0.8f * line.Push(sample + FEEDBACK * line.Before(DELAY));
    });
}

std::shared_ptr<AudioEffect> Distortion() {
    // Driven hard, then turned down so that it is no louder than a raised voice.
    constexpr float DRIVE = 22, LEVEL = 0.22f;
    return PerSample([](float sample) { return LEVEL * std::tanh(DRIVE * sample); });
}

std::shared_ptr<AudioEffect> Robot() {
    // Ring modulation gives the buzz, and a short comb the metal.
    constexpr float COMB = 0.009f, FEEDBACK = 0.6f;
    return PerSample([carrier = Oscillator(55), line = DelayLine(COMB)](float sample) mutable {
        return line.Push(sample * carrier() + FEEDBACK * line.Before(COMB));
    });
}

std::shared_ptr<AudioEffect> Ducking() {
    // A steady pulse pushes the voice down and lets it back up, which chops it into quacks.
    constexpr float DEPTH = 0.9f;
    return PerSample([pulse = Oscillator(6)](float sample) mutable {
        return 1.3f * sample * (1 - DEPTH * Clamp01(0.5f + 1.5f * pulse()));
    });
}

std::shared_ptr<AudioEffect> UnderWater() {
    // A swaying delay bends the pitch, and a swaying resonance bubbles.
    constexpr float SWAY = 0.003f;
    return PerSample([line = DelayLine(2 * SWAY), waves = Oscillator(5.5f), bubbles = Oscillator(3.1f),
                      muffle = Muffler()](float sample) mutable {
        line.Push(sample);
        return 0.8f * muffle(line.Before(SWAY * (1 + waves())), 750 + 350 * bubbles(), 0.5f);
    });
}

std::shared_ptr<AudioEffect> LowPass() {
    return PerSample([muffle = Muffler()](float sample) mutable { return 1.3f * muffle(sample, 500, 1.4f); });
}

}  // namespace VoiceFilters
