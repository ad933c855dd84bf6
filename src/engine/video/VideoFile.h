#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/draw/Raster.h"

// Decodes one MP4 file from start to end. Its calls are slow: make them on the worker thread. They throw
// std::runtime_error for a file that is missing, damaged or of a kind that cannot be played.
class VideoFile {
public:
    enum class Advance { SamePicture, NewPicture, Ended };

    // Reads the whole sound track, and the first picture.
    explicit VideoFile(const std::filesystem::path& file);
    ~VideoFile();

    // Null for a silent film.
    const std::shared_ptr<const Samples>& Sound() const { return sound; }
    // Ready to composite, so that a frame costs the main thread no more than a copy.
    const Raster& Picture() const { return *picture; }

    // Brings the picture up to that many seconds from the start. Time only goes forwards.
    Advance AdvanceTo(double seconds);

private:
    class Stream;

    static std::shared_ptr<const Samples> ReadSound(const std::filesystem::path& file);
    void TakePicture();

    std::unique_ptr<Stream> pictures;  // First, so that the sound is read while it holds the libraries.
    std::shared_ptr<const Samples> sound;
    std::unique_ptr<Raster> picture;
    std::shared_ptr<struct SwsContext> converter;
    std::array<int, 3> convertedShape{};  // The width, height and format that the converter takes.
    bool hasNext = false;                 // The stream holds a picture that is not yet due.
};
