#pragma once

#include <span>

#include "engine/assets/AudioClip.h"

struct sf_private_tag;

// Streams one clip as stereo at the mixer's rate.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);
    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    // Fills all of `out`, with silence after the end. `speed` changes pace and pitch together.
    void Read(std::span<float> out, float speed, bool loop);
    bool HasEnded() const { return ended; }

private:
    struct Slice;
    struct Frame {
        float left = 0;
        float right = 0;
    };

    Frame NextFrame(bool loop);
    bool Refill(bool fromStart);

    std::unique_ptr<Slice> slice;
    sf_private_tag* file = nullptr;
    std::shared_ptr<const Samples> samples;
    int rate = 1;
    int channels = 1;
    std::vector<float> decoded;
    std::span<const float> unread;
    Frame previous;
    Frame next;
    double phase = 1;  // From `previous` (0) to `next` (1).
    bool ended = false;
};
