/*
 * Keeps each voice's clock on the main thread and renders its sound on the audio thread through a
 * separate channel. Play creates the voice and, with an output connected, its channel. Advance
 * moves the clocks, drops voices that are over and copies the current settings into the channels;
 * Mix then works from those copies. The mutex guards both the copying and the mixing.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/ClipReader.h"
#include "engine/audio/PitchShift.h"
#include "engine/core/Math.h"

namespace {

// How long a channel outlasts its clip, so that what its effects hold back is still heard.
constexpr std::size_t TAIL_SAMPLES = AudioEffect::RATE * AudioEffect::CHANNELS / 2;

}  // namespace

// The audible side of a voice.
struct Mixer::Channel {
    explicit Channel(std::shared_ptr<Voice> played) : voice(std::move(played)), reader(voice->clip) {}

    void AddTo(std::span<float> out, std::span<float> buffer);

    std::shared_ptr<Voice> voice;  // Main thread only.
    ClipReader reader;
    // Silent until PublishToChannels first brings the voice's real settings.
    Playback playback{.paused = true};
    std::unique_ptr<PitchShift> pitchKeeper;
    float gain = -1;  // Glides to the volume over one buffer, so that changes don't click.
    std::size_t tail = 0;
    bool stopping = false;
    bool done = false;
};

void Mixer::Channel::AddTo(std::span<float> out, std::span<float> buffer) {
    const float target = stopping ? 0 : playback.volume;
    // Below zero no gain has been set yet, so the first call takes the target without a glide.
    if (gain < 0) gain = target;
    if (!done && !playback.paused) {
        reader.Read(buffer, playback.speed * playback.tempo, playback.loop);
        if (pitchKeeper) pitchKeeper->Process(buffer);
        if (playback.effect) playback.effect->Process(buffer);
        const float step = (target - gain) / static_cast<float>(out.size());
        // Gliding from 0.5 to 1 over four samples uses 0.5, 0.625, 0.75 and 0.875; the next buffer
        // starts at 1.
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += buffer[i] * (gain + step * static_cast<float>(i));
        if (reader.HasEnded()) tail += out.size();
    }
    gain = target;
    // A stopped channel gets one last buffer, fading to zero, before it counts as done.
    done = stopping || tail > TAIL_SAMPLES;
}

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

std::shared_ptr<Voice> Mixer::Play(const AudioClip& clip, Playback playback) {
    if (!clip) return nullptr;
    const auto voice = std::make_shared<Voice>(Voice{clip, std::move(playback), clip.Length()});
    voices.push_back(voice);
    if (hasOutput) {
        // Built before locking, so that the audio thread need not wait for the reader to be set
        // up.
        auto channel = std::make_unique<Channel>(voice);
        const std::scoped_lock lock(mutex);
        channels.push_back(std::move(channel));
    }
    clipStarted.Raise(*voice);
    return voice;
}

void Mixer::Advance(float seconds) {
    for (const auto& voice : voices) {
        const Playback& playback = voice->playback;
        if (!playback.paused) voice->position += seconds * playback.speed * playback.tempo;
        // The length check keeps fmod from turning the position into NaN.
        if (playback.loop && voice->length > 0) voice->position = std::fmod(voice->position, voice->length);
    }
    std::erase_if(voices, [](const auto& voice) { return voice->IsOver(); });
    if (hasOutput) PublishToChannels();
}

void Mixer::PublishToChannels() {
    const std::scoped_lock lock(mutex);
    // Finished channels are destroyed here and not in Mix, which spares the audio thread the
    // freeing.
    std::erase_if(channels, [](const auto& channel) { return channel->done; });
    for (const auto& channel : channels) {
        const Playback& wanted = channel->voice->playback;
        if (wanted.tempo != channel->playback.tempo) {
            // At tempo 2 the reader runs twice as fast and sounds twice as high; a factor of 1/2
            // restores the pitch. Replaced only on a change, since a new processor starts empty.
            channel->pitchKeeper =
                wanted.tempo == 1 ? nullptr : std::make_unique<PitchShift>(1 / wanted.tempo);
        }
        channel->playback = wanted;
        channel->playback.volume *= masterVolume;
        channel->stopping = channel->voice->stopped;
    }
}

void Mixer::DisconnectOutput() {
    const std::scoped_lock lock(mutex);
    hasOutput = false;
    channels.clear();
}

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::scoped_lock lock(mutex);
    // One buffer serves all channels in turn, as each overwrites it completely.
    scratch.resize(out.size());
    for (const auto& channel : channels) channel->AddTo(out, scratch);
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}
