/*
 * Feeds a recording from a file through SDL to the microphone and checks that listeners receive
 * full frames of unaltered samples, after a failed start has been followed by a good one.
 */
#include "engine/audio/Microphone.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Runtime.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace {

// SDL's "disk" driver stands in for a sound card: it records from a file of raw samples.
TEST(Microphone, DeliversWhatTheDeviceHearsInWholeFrames) {
    const LogRecorder log;
    TemporaryFolder folder;
    // With both bytes the same, a sample is 0x1212 in either byte order. 64000 bytes are 32000
    // samples, or two seconds at 16000 a second.
    setenv("SDL_DISKAUDIOFILEIN", folder.Write("heard.raw", std::string(64000, '\x12')).c_str(), 1);
    Runtime runtime;
    runtime.clock.isVirtual = false;

    setenv("SDL_AUDIODRIVER", "none of them", 1);
    // An unknown driver must make Start answer false and leave the microphone able to start later.
    EXPECT_FALSE(Mic().Start(300, 16000));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    ASSERT_TRUE(Mic().Start(300, 16000));
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    int frames = 0;
    Mic().frameCaptured.Add([&](std::span<const std::int16_t> frame) {
        EXPECT_EQ(std::ranges::count(frame, 0x1212), 300);
        ++frames;
    });
    // Capture runs in real time, so this polls, for at least 5 seconds in total before giving up.
    for (int wait = 0; wait < 1000 && frames < 5; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runtime.Step();
    }
    EXPECT_GE(frames, 5);
    Mic().Stop();
    EXPECT_FALSE(Mic().IsOpen());
}

}  // namespace
