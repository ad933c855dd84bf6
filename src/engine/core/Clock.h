#pragma once

#include <chrono>
#include <cstdint>

// The time of one run. It moves only in whole frames.
struct Clock {
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr double FRAME = 1.0 / FRAMES_PER_SECOND;

    std::int64_t frame = 0;
    double time = 0;
    float scale = 1;
    float delta = static_cast<float>(FRAME);

    // A virtual clock takes its calendar time from the frame count instead of from the system.
    bool isVirtual = true;
    std::chrono::system_clock::time_point startedAt = std::chrono::system_clock::now();

    void Tick();
};

namespace Time {

float Now();    // Seconds of game time since the start.
float Delta();  // Seconds of game time in this frame.
float Unscaled();
std::int64_t Frame();
float Scale();
void SetScale(float scale);
std::chrono::system_clock::time_point Calendar();
// The game time after `after` at which an ambient motion paced at `step` seconds takes its next pose. All
// paces share one grid, so that their poses fall in the same frames and the frames between them rest.
float NextPose(float after, float step);
// The step of an ambient motion such as a sway or a breath: as often as a drawn film changes its picture.
inline constexpr float POSE_STEP = 1.0f / 12;

}  // namespace Time
