/*
 * Resolves a clip to its length, words and file. A clip is either samples in memory or just a key,
 * and a key is looked up afresh at each call, so no pointer into the index is kept.
 */
#include "engine/assets/AudioClip.h"

#include "engine/assets/AssetIndex.h"

AudioClip::AudioClip(std::shared_ptr<const Samples> samples, std::string name)
    : key(std::move(name)), samples(std::move(samples)) {}

AudioClip Sound(std::string name) {
    AudioClip clip;
    clip.key = std::move(name);
    return clip;
}

AudioClip Speech(std::string key) {
    AudioClip clip;
    clip.key = std::move(key);
    clip.spoken = true;
    return clip;
}

const Assets::ClipFile* AudioClip::Lookup() const {
    // Needs an existing engine. Clips with samples never get here, so they work without one.
    AssetIndex& index = *AssetIndex::Current();
    return spoken ? index.FindSpeech(key) : index.FindSound(key);
}

bool AudioClip::Exists() const {
    return samples || Lookup();
}

const Assets::ClipFile* AudioClip::File() const {
    // An absent clip and one held in memory have no file by nature, so neither is reported as
    // missing.
    if (key.empty() || samples) return nullptr;
    const Assets::ClipFile* file = Lookup();
    if (!file) AssetIndex::Current()->ReportMissing(spoken ? "speech" : "sound", key);
    return file;
}

float AudioClip::Length() const {
    // `values` counts every channel: 88200 values at 44100 Hz in stereo last 1 s.
    if (samples)
        return static_cast<float>(samples->values.size()) /
               static_cast<float>(samples->rate * samples->channels);
    const Assets::ClipFile* file = File();
    return file ? file->seconds : 0;
}

std::string AudioClip::Words() const {
    const Assets::ClipFile* file = File();
    return file ? file->words : "";
}
