/*
 * Keeps pictures as pairs of files, in which the PNG alone says that a save is complete. Write
 * puts it in place last, List looks for nothing else, Delete takes it away first, and Tidy treats
 * a companion without one as a leftover. A process that stops between the two steps therefore
 * leaves a stray companion, not a picture that lacks its other half.
 */
#include "games/creative/common/PictureFolder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/utils/FileManager.h"
#include "platform/Crypto.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

// Made absolute once, the path no longer depends on the working directory.
PictureFolder::PictureFolder(std::string_view folderName, std::string companionEnding)
    : folder(fs::absolute(Kuvo::Utils::FileManager::FullPath(folderName))),
      companionEnding(std::move(companionEnding)) {}

fs::path PictureFolder::NewPicturePath() const {
    return folder / ("MyPicture" + Crypto::RandomHex(16) + ".png");
}

fs::path PictureFolder::CompanionOf(const fs::path& picture) const {
    return folder / (picture.stem().string() + companionEnding);
}

bool PictureFolder::Write(const fs::path& picture, std::string_view png, std::string_view companion) const {
    try {
        fs::create_directories(folder);
        // The PNG is what a gallery lists, so it comes last.
        Files::WriteAtomically(CompanionOf(picture), companion);
        Files::WriteAtomically(picture, png);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("PictureFolder: Failed to save a picture. {}", error.what());
        // This also clears a companion whose PNG was never written, because removing a missing
        // file is no error and Delete goes on.
        Delete(picture);
        return false;
    }
}

std::vector<fs::path> PictureFolder::List() const {
    // A picture is written once, so its modification time is when it was made.
    std::vector<std::pair<fs::file_time_type, fs::path>> dated;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".png" && entry.is_regular_file(ignored)) {
            // A time that cannot be read comes back as the earliest one, so that picture sorts
            // last.
            dated.emplace_back(entry.last_write_time(ignored), entry.path());
        }
    }
    std::ranges::sort(dated, std::greater{});

    std::vector<fs::path> pictures;
    for (auto& [time, picture] : dated) pictures.push_back(std::move(picture));
    return pictures;
}

void PictureFolder::Tidy() const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(companionEnding)) continue;
        // With the ending "_preview.jpg", "MyPictureab_preview.jpg" loses 12 characters and
        // becomes "MyPictureab.png".
        const fs::path picture = folder / (name.substr(0, name.size() - companionEnding.size()) + ".png");
        if (fs::exists(picture, ignored)) continue;
        Log::Info("PictureFolder: Removing {}, whose picture was never saved.", name);
        fs::remove(entry.path(), ignored);
    }
}

bool PictureFolder::Delete(const fs::path& picture) const {
    std::error_code error;
    fs::remove(picture, error);
    if (error) {
        Log::Error("PictureFolder: Failed to delete a picture. {}", error.message());
        return false;
    }
    // A companion that stays behind does not change the answer; Tidy can remove it later.
    fs::remove(CompanionOf(picture), error);
    return true;
}
