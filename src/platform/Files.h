#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole-file reads and writes that never leave half a file behind. Usable from any thread.
namespace Files {

enum class Access { Shared, OwnerOnly };

// After a crash or a full disk the file holds its old or its new content, and nothing half-written is left
// beside it. Creates no folder. Throws std::system_error.
void WriteAtomically(const std::filesystem::path& path, std::string_view content,
                     Access access = Access::Shared);

// Nothing when there is no such file; throws std::system_error when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
// The same for a file that cannot rightly be larger than `limit` bytes: a larger one throws TooLarge before
// any of it is read.
std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t limit);

struct TooLarge : std::runtime_error {
    TooLarge(const std::filesystem::path& path, std::uintmax_t limit);
};

// Renames a damaged file to an unused "<name>.damaged[-N]", so that nothing overwrites it.
void SetAside(const std::filesystem::path& path);

// `path` itself when it is free, else the first free "<stem>-N<extension>".
std::filesystem::path UnusedName(const std::filesystem::path& path);

// True for a text that names one entry of a folder: not empty, "." or "..", and without separators.
bool IsPlainName(std::string_view name);

// While one lives, each write for which `shouldFail` answers true stops halfway, as on a full disk.
class WriteFault {
public:
    using Test = std::function<bool(const std::filesystem::path&)>;

    explicit WriteFault(Test shouldFail);
    // Fails only the nth write from now on, counted from 1.
    explicit WriteFault(int nth);
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    ~WriteFault();
};

}  // namespace Files
