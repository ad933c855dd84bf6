/*
 * Checks the voice code against results worked out by hand: the bytes of an encoded WAV, what the
 * filters do to a tone, and the names built for folders and recordings. The filter checks share
 * one path: Filtered sends a tone through a filter, and Strength measures how much of one
 * frequency came out.
 */
#include <gmock/gmock.h>

#include "engine/core/Math.h"
#include "voice/RecordingStore.h"
#include "voice/VoiceFilters.h"
#include "voice/WavFileWriter.h"

namespace {

using namespace std::string_literals;

TEST(WavFileWriter, WritesTheCanonicalHeaderAndClampedSamples) {
    // Five mono samples of two bytes make 10 (0x0a) bytes of data, and the RIFF size is 36 more,
    // 46 (0x2e). Both 1 and 7 become 32767, -1 and -7 become -32767. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    EXPECT_EQ(WavFileWriter::Encode({{1, -1, 32767 / 32768.0f, 7, -7}, 16000, 1}),
              "RIFF\x2e\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x80\x3e\0\0\0\x7d\0\0\2\0\x10\0"
              "data\x0a\0\0\0\xff\x7f\x01\x80\xfe\x7f\xff\x7f\x01\x80"s);
}

// A second of stereo sound through a filter, of which the first half is a tone.
std::vector<float> Filtered(const std::shared_ptr<AudioEffect>& filter, float hertz) {
    std::vector<float> samples(AudioEffect::RATE * AudioEffect::CHANNELS);
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        // Left and right samples alternate, so i / 2 is the frame and both channels get the same
        // value.
        samples[i] = 0.3f * std::sin(2 * PI * hertz * static_cast<float>(i / 2) / AudioEffect::RATE);
    }
    filter->Process(samples);
    return samples;
}

// The amplitude of one frequency in the half second that begins at `start`.
float Strength(const std::vector<float>& samples, float hertz, float start = 0) {
    constexpr int FRAMES = AudioEffect::RATE / 2;
    Vec2 sum{};
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Turns with the wanted frequency, so that its share adds up in one direction while others
        // cancel out. Reads the left channel.
        sum += Direction(360 * hertz * frame / AudioEffect::RATE) *
               samples[2 * (frame + Round(start * AudioEffect::RATE))];
    }
    // A sine of amplitude A sums to about A * FRAMES / 2, so an unchanged tone of 0.3 reads as
    // 0.3.
    return 2 * Length(sum) / FRAMES;
}

TEST(VoiceFilters, EachLeavesItsOwnMarkOnATone) {
    using namespace VoiceFilters;
    // The input is silent from 0.5 s on, so what sounds there was added by the filter.
    EXPECT_GT(Strength(Filtered(Echo(), 400), 400, 0.5f), 0.05f) << "it rings on";
    EXPECT_GT(Strength(Filtered(Distortion(), 400), 1200), 0.05f) << "it adds overtones";
    EXPECT_GT(Strength(Filtered(Robot(), 400), 455), 5 * Strength(Filtered(Robot(), 400), 400))
        << "it moves the pitch";
    // Half a second tells tones 2 Hz apart, so a steady 400 Hz adds next to nothing at 406.
    EXPECT_GT(Strength(Filtered(Ducking(), 400), 406), 0.05f) << "it pulses";
    EXPECT_GT(Strength(Filtered(UnderWater(), 400), 433), 0.03f) << "it wobbles";
    EXPECT_LT(Strength(Filtered(LowPass(), 3000), 3000), 0.02f);
    EXPECT_GT(Strength(Filtered(LowPass(), 200), 200), 0.25f);
}

TEST(RecordingStore, NamesTheFolderAndRefusesUnsafeProfiles) {
    const Kuvo::Profile::PlayerProfile child{.id = "7",
                                             .playerName = "Õie M/",
                                             .gender = Gender::Female,
                                             .language = Language::Estonian,
                                             .birthDate = "03/11/2020"};
    EXPECT_EQ(RecordingStore::PlayerProfileToS3FileName(child),
              "id-7-playerName-%C3%95ie%20M%2F-gender-Female-language-Estonian-birthDate-20201103-type-Home-"
              "isAnonymous-False");
    EXPECT_THAT(RecordingStore::NewFileName("7", {{"a (1)", "b"}, "sea"}),
                testing::MatchesRegex("7-a1-bsea-[-0-9a-f]{36}\\.wav"));

    for (const char* id : {"", "..", "a/b", "a\\b", "a..b"}) {
        auto unsafe = child;
        unsafe.id = id;
        EXPECT_THROW(RecordingStore::PlayerProfileToS3FileName(unsafe), std::invalid_argument) << id;
    }
    // The second has the right form, but February has no 31st.
    for (const char* date : {"", "31/02/2020", "2020-11-03"}) {
        auto undated = child;
        undated.birthDate = date;
        EXPECT_THROW(RecordingStore::PlayerProfileToS3FileName(undated), std::invalid_argument) << date;
    }
}

}  // namespace
