/*
 * Streams a clip as stereo at the mixer's rate, whatever its own rate and channel count. Read
 * steps through the source at a fractional pace and blends neighbouring frames; NextFrame supplies
 * those frames, and Refill decodes another block when they run out. Samples in memory take the
 * same path, with all their values as a single block.
 */
#include "engine/audio/ClipReader.h"

#include <sndfile.h>

#include <fstream>
#include <utility>

#include "engine/audio/AudioEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

constexpr int DECODE_FRAMES = 2048;

}  // namespace

// A clip's bytes, which may be one stretch of a pack, as libsndfile reads them.
struct ClipReader::Slice {
    // Opening at the end lets tellg give the file's size, used when the clip names none. A file
    // that fails to open gives -1, which becomes 0.
    explicit Slice(const Assets::ClipFile& clip)
        : stream(clip.file, std::ios::binary | std::ios::ate),
          start(clip.offset),
          size(clip.size > 0 ? clip.size : std::max<sf_count_t>(0, stream.tellg())) {}

    static sf_count_t Length(void* self) { return static_cast<Slice*>(self)->size; }
    static sf_count_t Tell(void* self) { return static_cast<Slice*>(self)->position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return static_cast<Slice*>(self)->position = std::clamp<sf_count_t>(from + offset, 0, Length(self));
    }
    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        Slice& slice = *static_cast<Slice*>(self);
        slice.stream.seekg(slice.start + slice.position);
        // The limit keeps a read from running into the next clip of a pack: at position 900 of
        // 1000, a request for 4096 bytes gets 100.
        slice.stream.read(static_cast<char*>(out), std::min(count, slice.size - slice.position));
        slice.position += slice.stream.gcount();
        return slice.stream.gcount();
    }
    // The empty slot is for writing, which a file opened for reading doesn't use.
    static inline SF_VIRTUAL_IO functions{Length, Seek, Read, nullptr, Tell};

    // Must stay declared before `size`, whose initial value is asked of the stream.
    std::ifstream stream;
    sf_count_t start, size, position = 0;
};

ClipReader::ClipReader(const AudioClip& clip) : samples(clip.GetSamples()) {
    if (samples) {
        rate = samples->rate;
        channels = samples->channels;
        // A view, not a copy; the shared `samples` keeps the values alive.
        unread = samples->values;
    } else if (const Assets::ClipFile* source = clip.File()) {
        SF_INFO info{};
        slice = std::make_unique<Slice>(*source);
        file = sf_open_virtual(&Slice::functions, SFM_READ, &info, slice.get());
        if (!file) Log::Error("cannot play {}: {}", clip.Name(), sf_strerror(nullptr));
        rate = info.samplerate;
        // A failed open leaves 0 channels, and the buffer and frame arithmetic need at least one.
        channels = std::max(1, info.channels);
        decoded.resize(static_cast<std::size_t>(DECODE_FRAMES) * channels);
    }
    ended = !samples && !file;
}

ClipReader::~ClipReader() {
    // Closed here, before the members go, because libsndfile holds a pointer to `slice`.
    if (file) sf_close(file);
}

void ClipReader::Read(std::span<float> out, float speed, bool loop) {
    // Source frames per output frame: a 22050 Hz clip at speed 1 steps by 0.5, so each of its
    // frames spans two outputs.
    const double step = static_cast<double>(speed) * rate / AudioEffect::RATE;
    for (std::size_t i = 0; i + 1 < out.size(); i += AudioEffect::CHANNELS) {
        // `phase` is the place between `previous` and `next`. Each whole step pulls in one more
        // frame, so a step of 2.5 passes two or three. What remains carries over to the next call,
        // which keeps blocks seamless.
        for (; phase >= 1; phase -= 1) previous = std::exchange(next, NextFrame(loop));
        out[i] = Lerp(previous.left, next.left, static_cast<float>(phase));
        out[i + 1] = Lerp(previous.right, next.right, static_cast<float>(phase));
        phase += step;
    }
}

ClipReader::Frame ClipReader::NextFrame(bool loop) {
    // Reads on first, and rewinds only when looping. If even the start yields no frame the clip
    // ends, so an empty looping clip cannot spin here. Once set, `ended` stays set.
    if (!ended && std::ssize(unread) < channels) ended = !Refill(false) && !(loop && Refill(true));
    if (ended) return {};
    // Mono goes to both sides; channels past the second are dropped.
    const Frame frame{unread[0], unread[channels > 1 ? 1 : 0]};
    unread = unread.subspan(channels);
    return frame;
}

bool ClipReader::Refill(bool fromStart) {
    if (file) {
        if (fromStart) sf_seek(file, 0, SEEK_SET);
        // libsndfile counts frames here, while the span counts single values, hence the
        // multiplication.
        unread = std::span(decoded).first(sf_readf_float(file, decoded.data(), DECODE_FRAMES) * channels);
    } else if (fromStart) {
        unread = samples->values;
    }
    // Less than one whole frame counts as nothing left.
    return std::ssize(unread) >= channels;
}
