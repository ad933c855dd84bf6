#pragma once

#include <filesystem>
#include <fstream>

#include "platform/Crypto.h"
#include "platform/Files.h"

// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directories(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << content;
        return path / name;
    }

    // Empty for a missing file.
    std::string Read(const std::filesystem::path& name) const {
        return Files::Read(path / name).value_or("");
    }
    bool Has(const std::filesystem::path& name) const { return std::filesystem::exists(path / name); }
    // Empties the folder, as for a fresh install.
    void Clear() const {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kuvo-" + Crypto::RandomHex(8));
};
