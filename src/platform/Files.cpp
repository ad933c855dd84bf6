#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <array>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace Files {
namespace {

std::mutex faultMutex;
WriteFault::Test fault;

bool IsMadeToFail(const fs::path& path) {
    std::scoped_lock lock(faultMutex);
    return fault && fault(path);
}

[[noreturn]] void Fail(const fs::path& path, int code = errno) {
    throw std::system_error(code, std::generic_category(), path.string());
}

void WriteAll(const FileDescriptor& file, const fs::path& path, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.number, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            Fail(path);
    }
}

// Makes a rename inside the folder survive a power cut.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor handle(
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) fsync(handle.number);
}

}  // namespace

void WriteAtomically(const fs::path& path, std::string_view content, Access access) {
    // One fixed name, so that what a crash leaves is replaced by the next write.
    const fs::path temporary = fs::path(path) += ".tmp";
    unlink(temporary.c_str());
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.IsOpen()) Fail(path);
    try {
        if (IsMadeToFail(path)) {
            WriteAll(file, path, content.substr(0, content.size() / 2));
            Fail(path, ENOSPC);
        }
        WriteAll(file, path, content);
        if (fsync(file.number) != 0 || rename(temporary.c_str(), path.c_str()) != 0) Fail(path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(path.parent_path());
}

std::optional<std::string> Read(const fs::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(path);
    }
    std::string content;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(file.number, block.data(), block.size())) {
        if (count > 0)
            content.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail(path);
    }
    return content;
}

void SetAside(const fs::path& path) {
    std::error_code ignored;
    fs::path target = fs::path(path) += ".damaged";
    for (int number = 2; fs::exists(target, ignored); ++number)
        target = fs::path(path) += ".damaged-" + std::to_string(number);
    fs::rename(path, target, ignored);
}

fs::path UnusedName(const fs::path& path) {
    std::error_code ignored;
    fs::path candidate = path;
    for (int number = 2; fs::exists(candidate, ignored); ++number)
        candidate.replace_filename(path.stem().string() + "-" + std::to_string(number) +
                                   path.extension().string());
    return candidate;
}

bool IsPlainName(std::string_view name) {
    constexpr std::string_view FORBIDDEN{"/\\\0", 3};
    return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == name.npos;
}

WriteFault::WriteFault(Test shouldFail) {
    std::scoped_lock lock(faultMutex);
    fault = std::move(shouldFail);
}

WriteFault::WriteFault(int nth) : WriteFault([nth](const fs::path&) mutable { return --nth == 0; }) {}

WriteFault::~WriteFault() {
    std::scoped_lock lock(faultMutex);
    fault = nullptr;
}

}  // namespace Files
