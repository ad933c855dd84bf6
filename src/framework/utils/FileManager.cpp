/*
 * FullPath resolves each path, and the other functions work on the result. Writing and loading
 * catch std::system_error alone, so other exceptions reach the caller, while the functions that
 * use std::filesystem directly ask for error codes instead of exceptions.
 */
#include "framework/utils/FileManager.h"

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace Kuvo::Utils::FileManager {

constexpr std::string_view LOGGER_PREFIX = "FileManager: ";

fs::path FullPath(const fs::path& path) {
    return Platform::Current().dataFolder / path;
}

void CreateDirectory(const fs::path& folderName) {
    std::error_code error;
    // Creates missing parents too, and a folder that already exists is no error.
    fs::create_directories(FullPath(folderName), error);
    if (error) Log::Error("{}Failed to create {}. {}", LOGGER_PREFIX, folderName.string(), error.message());
}

bool WriteToFile(const fs::path& path, std::string_view content) {
    const std::string fullPath = FullPath(path);
    try {
        Files::WriteAtomically(fullPath, content);
    } catch (const std::system_error& error) {
        Log::Error("{}Failed to write to {} with exception {}", LOGGER_PREFIX, fullPath,
                   error.code().message());
        return false;
    }
    Log::Info("{}Writing to file {} success!", LOGGER_PREFIX, fullPath);
    return true;
}

bool LoadFromFile(const fs::path& path, std::string& result, std::uintmax_t limit) {
    const std::string fullPath = FullPath(path);
    // Cleared before anything can fail, so a failed load leaves an empty string and not the
    // caller's old text.
    result.clear();
    try {
        // No content means a missing file, which earns only a warning; trouble while reading
        // arrives as an exception and is logged as an error.
        if (auto content = Files::Read(fullPath, limit)) {
            result = std::move(*content);
            Log::Info("{}Loading from to file {} success!", LOGGER_PREFIX, fullPath);
            return true;
        }
        Log::Warning("{}Loading from file {} - file not found!", LOGGER_PREFIX, fullPath);
    } catch (const std::system_error& error) {
        Log::Error("{}Failed to read from {}. Exception {}.", LOGGER_PREFIX, fullPath,
                   error.code().message());
    }
    return false;
}

bool DeleteFile(const fs::path& path) {
    const std::string fullPath = FullPath(path);
    std::error_code error;
    // For a missing file this returns false but sets no error, so the code below goes by `error`
    // and not by the return value.
    fs::remove(fullPath, error);
    if (error) {
        Log::Warning("{}Failed to delete file at {}. Exception {}.", LOGGER_PREFIX, fullPath,
                     error.message());
        return false;
    }
    Log::Info("{}Deleting file at {} success!", LOGGER_PREFIX, fullPath);
    return true;
}

bool DoesFileExist(const fs::path& path) {
    std::error_code ignored;
    // A folder gives false, and so does a path that cannot be examined.
    return fs::is_regular_file(FullPath(path), ignored);
}

}  // namespace Kuvo::Utils::FileManager
