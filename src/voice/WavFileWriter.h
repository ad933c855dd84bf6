#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/Task.h"

// Writes sound as 16-bit PCM WAV with the canonical 44-byte header.
namespace WavFileWriter {

// Samples beyond -1 to 1 are clamped.
std::string Encode(const Samples& samples);

// False for a clip that is not held in memory. Makes the folder, replaces the file, and throws what the
// file system does; the frame never waits for it.
Task<bool> SaveToWav(AudioClip clip, std::filesystem::path filePath);

}  // namespace WavFileWriter
