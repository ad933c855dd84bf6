#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

// Mono capture in frames of one length, delivered on the main thread. The device is open only between
// Start and Stop. A run on a virtual clock has no microphone until it is given a file.
class Microphone final : public Tracked {
public:
    class Source;

    Event<std::span<const std::int16_t>> frameCaptured;

    Microphone();
    ~Microphone();

    // False when there is no microphone to open.
    bool Start(int frameLength, int sampleRate);
    // An unfinished frame is dropped.
    void Stop();
    bool IsOpen() const { return delivery.IsRunning(); }

    // From now on each capture hears this sound file at the pace of game time, then silence.
    // Throws std::runtime_error when it cannot be read.
    void UseFile(const std::filesystem::path& file);

private:
    Routine Deliver(std::size_t frameLength);

    std::unique_ptr<Source> source;
    RoutineHandle delivery;
    int rate = 0;
};

Microphone& Mic();
