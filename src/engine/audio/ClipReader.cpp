#include "engine/audio/ClipReader.h"

#include <sndfile.h>

#include "engine/audio/AudioEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

constexpr int DECODE_FRAMES = 2048;

}  // namespace

ClipReader::ClipReader(const AudioClip& clip) : samples(clip.GetSamples()) {
    if (samples) {
        rate = samples->rate;
        channels = samples->channels;
        unread = samples->values;
    } else if (const Assets::ClipFile* source = clip.File()) {
        SF_INFO info{};
        file = sf_open(source->file.c_str(), SFM_READ, &info);
        if (!file) Log::Error("cannot play {}: {}", clip.Name(), sf_strerror(nullptr));
        rate = info.samplerate;
        channels = std::max(1, info.channels);
        decoded.resize(static_cast<std::size_t>(DECODE_FRAMES) * channels);
    }
    ended = !samples && !file;
}

ClipReader::~ClipReader() {
    if (file) sf_close(file);
}

void ClipReader::Read(std::span<float> out, float speed, bool loop) {
    const double step = static_cast<double>(speed) * rate / AudioEffect::RATE;
    for (std::size_t i = 0; i + 1 < out.size(); i += AudioEffect::CHANNELS) {
        for (; phase >= 1; phase -= 1) previous = std::exchange(next, NextFrame(loop));
        out[i] = Lerp(previous.left, next.left, static_cast<float>(phase));
        out[i + 1] = Lerp(previous.right, next.right, static_cast<float>(phase));
        phase += step;
    }
}

ClipReader::Frame ClipReader::NextFrame(bool loop) {
    if (!ended && std::ssize(unread) < channels) ended = !Refill(false) && !(loop && Refill(true));
    if (ended) return {};
    const Frame frame{unread[0], unread[channels > 1 ? 1 : 0]};
    unread = unread.subspan(channels);
    return frame;
}

bool ClipReader::Refill(bool fromStart) {
    if (file) {
        if (fromStart) sf_seek(file, 0, SEEK_SET);
        unread = std::span(decoded).first(sf_readf_float(file, decoded.data(), DECODE_FRAMES) * channels);
    } else if (fromStart) {
        unread = samples->values;
    }
    return std::ssize(unread) >= channels;
}
