#pragma once

#include <mutex>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioEffect.h"
#include "engine/core/Event.h"

// How a clip is played. `speed` changes pace and pitch together; `tempo` changes only the pace.
struct Playback {
    float volume = 1;
    float speed = 1;
    float tempo = 1;
    bool loop = false;
    bool paused = false;
    std::shared_ptr<AudioEffect> effect = {};

    bool operator==(const Playback&) const = default;
};

// One clip being played. Its clock follows the frames, whether or not anything is heard.
struct Voice {
    AudioClip clip;
    Playback playback;
    float length = 0;
    float position = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || (!playback.loop && position >= length); }
};

// Keeps the voices' clocks and, when there is a device, mixes them for it.
class Mixer {
public:
    Mixer();
    ~Mixer();

    float masterVolume = 1;
    Event<const Voice&> clipStarted;

    // Null for an absent clip. The voice plays on if the answer is dropped.
    std::shared_ptr<Voice> Play(const AudioClip& clip, Playback playback = {});

    void Advance(float seconds);

    // Voices started from now on can be heard through Mix, which the audio thread calls.
    void ConnectOutput() { hasOutput = true; }
    void DisconnectOutput();
    void Mix(std::span<float> out);

private:
    struct Channel;

    void PublishToChannels();

    std::vector<std::shared_ptr<Voice>> voices;
    bool hasOutput = false;

    std::mutex mutex;  // Guards what follows.
    std::vector<std::unique_ptr<Channel>> channels;
    std::vector<float> scratch;
};

Mixer& Audio();
