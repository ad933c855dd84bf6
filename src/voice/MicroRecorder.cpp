/*
 * Gathers the microphone's frames into one buffer between StartRecording and StopRecording, then
 * turns them into a mono clip. It listens to frameCaptured from its creation on, and isRecording
 * decides whether a frame counts.
 */
#include "voice/MicroRecorder.h"

#include "engine/audio/Microphone.h"

namespace {

// Maps 16-bit samples to floats: -32768 becomes -1, and 16384 becomes 0.5.
constexpr float FULL_SCALE = 32768;

}  // namespace

void MicroRecorder::OnCreated() {
    Mic().frameCaptured.Add(this, &MicroRecorder::OnFrameCaptured);
}

void MicroRecorder::OnDestroyed() {
    if (isRecording) Mic().Stop();
}

bool MicroRecorder::StartRecording() {
    // A second start leaves the running take and its samples alone.
    if (isRecording) return true;
    audioData.clear();
    isRecording = Mic().Start(FrameLength, SampleRate);
    if (isRecording) Log::Info("Recording started with sample rate: {}", SampleRate);
    return isRecording;
}

void MicroRecorder::OnFrameCaptured(std::span<const std::int16_t> frame) {
    if (isRecording) audioData.insert(audioData.end(), frame.begin(), frame.end());
}

AudioClip MicroRecorder::StopRecording() {
    if (!isRecording) return {};
    Mic().Stop();
    isRecording = false;

    const auto take = std::make_shared<Samples>(Samples{.rate = SampleRate, .channels = 1});
    take->values.reserve(audioData.size());
    // The exchange also empties the buffer, so Level is back at 0 after a take.
    for (const std::int16_t sample : std::exchange(audioData, {}))
        take->values.push_back(sample / FULL_SCALE);
    Log::Info("Recording stopped. FinalClip created.");
    return AudioClip(take, "FinalClip");
}

float MicroRecorder::Level() const {
    if (audioData.empty()) return 0;
    // An int, because the absolute value of -32768 does not fit in 16 bits.
    int peak = 0;
    // Needs at least FrameLength samples in the buffer, so the first frame must be a full one.
    for (const std::int16_t sample : std::span(audioData).last(FrameLength))
        peak = std::max(peak, std::abs(sample));
    return static_cast<float>(peak) / FULL_SCALE;
}
