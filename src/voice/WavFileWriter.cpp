/*
 * Lays out a whole WAV file in a string, header fields in file order and then the samples, and
 * stores it from a background task. SaveToWav does both the encoding and the disk work there.
 */
#include "voice/WavFileWriter.h"

#include <algorithm>

#include "platform/Files.h"

namespace WavFileWriter {
namespace {

constexpr std::uint32_t HEADER_SIZE = 44;
constexpr std::uint32_t FORMAT_CHUNK_SIZE = 16;
constexpr std::uint16_t PCM = 1;
constexpr int BYTES_PER_SAMPLE = 2;

// The type_identity_t stops deduction, so each call must spell out the field's width. Bytes go
// lowest first, as RIFF wants: 44 in 32 bits becomes 2C 00 00 00.
template <class Unsigned>
void Append(std::string& bytes, std::type_identity_t<Unsigned> value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte) bytes += static_cast<char>(value >> 8 * byte);
}

}  // namespace

std::string Encode(const Samples& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.values.size() * BYTES_PER_SAMPLE);
    const int blockAlign = samples.channels * BYTES_PER_SAMPLE;

    std::string bytes = "RIFF";
    bytes.reserve(HEADER_SIZE + dataSize);
    // The RIFF size leaves out its own tag and size field, 8 bytes: 4 bytes of sound give 40.
    Append<std::uint32_t>(bytes, HEADER_SIZE - 8 + dataSize);
    bytes += "WAVEfmt ";
    Append<std::uint32_t>(bytes, FORMAT_CHUNK_SIZE);
    Append<std::uint16_t>(bytes, PCM);
    Append<std::uint16_t>(bytes, samples.channels);
    Append<std::uint32_t>(bytes, samples.rate);
    Append<std::uint32_t>(bytes, samples.rate * blockAlign);
    Append<std::uint16_t>(bytes, blockAlign);
    Append<std::uint16_t>(bytes, 8 * BYTES_PER_SAMPLE);
    bytes += "data";
    Append<std::uint32_t>(bytes, dataSize);
    for (const float value : samples.values) {
        // Clamping comes before scaling, or a loud sample would not fit 16 bits. 1 becomes 32767
        // and -1 becomes -32767.
        Append<std::uint16_t>(bytes, static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767));
    }
    return bytes;
}

Task<bool> SaveToWav(AudioClip clip, std::filesystem::path filePath) {
    if (!clip.GetSamples()) co_return false;
    co_await InBackground([samples = clip.GetSamples(), filePath] {
        std::filesystem::create_directories(filePath.parent_path());
        Files::WriteAtomically(filePath, Encode(*samples), Files::Access::OwnerOnly);
    });
    co_return true;
}

}  // namespace WavFileWriter
