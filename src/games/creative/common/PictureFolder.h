#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A folder of saved pictures under the data folder. A picture is "MyPicture<32 hex digits>.png" and one
// companion file of the same stem. Make it on the main thread; then any thread may use a copy.
class PictureFolder {
public:
    // `companionEnding` takes the place of ".png".
    PictureFolder(std::string_view folderName, std::string companionEnding);

    std::filesystem::path NewPicturePath() const;
    std::filesystem::path CompanionOf(const std::filesystem::path& picture) const;

    // Writes both files or neither; a failure is logged and answered with false.
    bool Write(const std::filesystem::path& picture, std::string_view png, std::string_view companion) const;
    // Newest first; empty when the folder is missing.
    std::vector<std::filesystem::path> List() const;
    // False when the picture is still there.
    bool Delete(const std::filesystem::path& picture) const;
    // Removes the companions whose picture a process that died in the middle of a save never wrote. Call
    // it while no save can be under way.
    void Tidy() const;

private:
    std::filesystem::path folder;
    std::string companionEnding;
};
