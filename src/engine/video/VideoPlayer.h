#pragma once

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"

// Plays an MP4 file through the Sprite and the AudioSource of its object. The pictures follow the same
// clock as the sound, and are decoded off the main thread. Hiding the object stops it.
class VideoPlayer final : public Component {
public:
    // The file has played to its end, or cannot be played any further; the player has stopped.
    Event<> finished;

    // Starts as soon as the file is ready, in place of whatever was playing.
    void Play(std::filesystem::path file);
    void SetPaused(bool pause);
    void Stop();

    bool IsPaused() const { return paused; }
    double Position() const { return position; }  // Seconds.

private:
    void Update() override;
    bool IsAtRest() const override { return !hasStarted || paused; }
    void OnDisabled() override { Stop(); }
    Routine Run(std::filesystem::path file);
    Routine ShowAll(std::filesystem::path file);
    AudioSource& Speaker() const;

    RoutineHandle running;
    double position = 0;
    bool hasStarted = false;
    bool paused = false;
};
