#pragma once

#include <filesystem>

#include "framework/utils/ISaveable.h"

// Saves and loads objects as JSON files under the data folder.
namespace Kuvo::Utils::SaveDataManager {

// A failed write is logged, leaves the old file and is answered with false.
bool SaveJsonData(const ISaveable& saveable, const std::filesystem::path& pathPrefix = {});

// False, with the object as it was, for a missing or unreadable file. Throws what LoadFromJson throws, and
// Files::TooLarge for a file larger than the object's kind can be.
bool LoadJsonData(ISaveable& saveable, const std::filesystem::path& pathPrefix = {});

}  // namespace Kuvo::Utils::SaveDataManager
