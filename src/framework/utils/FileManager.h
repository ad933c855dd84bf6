#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Files under the app's data folder. A failure is logged and answered with false.
namespace Kuvo::Utils::FileManager {

// A rooted path stands for itself.
std::filesystem::path FullPath(const std::filesystem::path& path);

void CreateDirectory(const std::filesystem::path& folderName);

// Leaves the old or the new content, never a part. The folder must exist.
bool WriteToFile(const std::filesystem::path& path, std::string_view content);
// Throws Files::TooLarge for a file larger than `limit` bytes, before reading any of it.
bool LoadFromFile(const std::filesystem::path& path, std::string& result, std::uintmax_t limit);

// A file that does not exist counts as deleted.
bool DeleteFile(const std::filesystem::path& path);
bool DoesFileExist(const std::filesystem::path& path);

}  // namespace Kuvo::Utils::FileManager
