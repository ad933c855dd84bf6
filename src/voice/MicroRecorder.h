#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"

// Collects one take from the microphone, which is open only during the take.
class MicroRecorder final : public Component {
public:
    static constexpr int FrameLength = 512;
    static constexpr int SampleRate = 16000;

    // False when there is no microphone.
    bool StartRecording();
    // The take; absent when none was running.
    AudioClip StopRecording();

    // The peak of the latest frame, from 0 to 1.
    float Level() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrameCaptured(std::span<const std::int16_t> frame);

    bool isRecording = false;
    std::vector<std::int16_t> audioData;
};
