#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

// Sound held in memory, such as a recording: interleaved samples from -1 to 1.
struct Samples {
    std::vector<float> values;
    int rate = 44100;
    int channels = 1;
};

// A value that names something to play. The default one is absent: it tests false and lasts 0 s.
// A spoken clip is looked up each time it is used, in the language current then.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::shared_ptr<const Samples> samples, std::string name);

    explicit operator bool() const { return !key.empty(); }
    bool Exists() const;  // Unlike every other use, logs no problem when it doesn't.
    const std::string& Name() const { return key; }
    float Length() const;       // Seconds.
    std::string Words() const;  // What a spoken clip says.
    const Assets::ClipFile* File() const;
    const std::shared_ptr<const Samples>& GetSamples() const { return samples; }
    bool operator==(const AudioClip&) const = default;

private:
    friend AudioClip Sound(std::string name);
    friend AudioClip Speech(std::string key);

    const Assets::ClipFile* Lookup() const;

    std::string key;
    bool spoken = false;
    std::shared_ptr<const Samples> samples;
};

AudioClip Sound(std::string name);
AudioClip Speech(std::string key);
