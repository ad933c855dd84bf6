#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <array>
#include <limits>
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

// Writes the whole content and waits until the disc holds it.
void Fill(const FileDescriptor& file, const fs::path& path, std::string_view content) {
    if (IsMadeToFail(path)) {
        WriteAll(file, path, content.substr(0, content.size() / 2));
        Fail(path, ENOSPC);
    }
    WriteAll(file, path, content);
    if (fsync(file.number) != 0) Fail(path);
}

// Gives an unnamed file a name that is free. False when the name is taken, or when the system cannot name
// such a file.
bool Name(const FileDescriptor& file, const fs::path& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(file.number);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST || errno == ENOENT) return false;
    Fail(name);
}

// Puts the new content in place through a file that has no name until it is whole, so that a process that
// dies on the way leaves nothing behind. False, having written nothing, where the file system has no
// unnamed files.
bool WriteUnnamed(const fs::path& path, const fs::path& temporary, std::string_view content, mode_t mode) {
    const fs::path folder = path.parent_path();
    const FileDescriptor file(
        open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES) Fail(path);
        return false;
    }
    Fill(file, path, content);
    // A new file takes its name at once. An old one is replaced by a rename, so that a reader finds the one
    // or the other; what a death between the two leaves is whole, and the next write takes it away.
    if (Name(file, path)) return true;
    unlink(temporary.c_str());
    if (!Name(file, temporary)) {
        if (errno == ENOENT) return false;
        Fail(path, EEXIST);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        Fail(path, error);
    }
    return true;
}

// The same through a named temporary file, which a death on the way leaves until the next write.
void WriteNamed(const fs::path& path, const fs::path& temporary, std::string_view content, mode_t mode) {
    unlink(temporary.c_str());
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.IsOpen()) Fail(path);
    try {
        Fill(file, path, content);
        if (rename(temporary.c_str(), path.c_str()) != 0) Fail(path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

void WriteAtomically(const fs::path& path, std::string_view content, Access access) {
    // One fixed name, so that what a death leaves is replaced by the next write.
    const fs::path temporary = fs::path(path) += ".tmp";
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    if (!WriteUnnamed(path, temporary, content, mode)) WriteNamed(path, temporary, content, mode);
    SyncFolder(path.parent_path());
}

std::optional<std::string> Read(const fs::path& path) {
    return Read(path, std::numeric_limits<std::uintmax_t>::max());
}

std::optional<std::string> Read(const fs::path& path, std::uintmax_t limit) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(path);
    }
    struct stat status {};
    if (fstat(file.number, &status) != 0) Fail(path);
    if (static_cast<std::uintmax_t>(status.st_size) > limit) throw TooLarge(path, limit);
    std::string content;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(file.number, block.data(), block.size())) {
        if (count > 0)
            content.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail(path);
        // One that grows while it is read.
        if (content.size() > limit) throw TooLarge(path, limit);
    }
    return content;
}

TooLarge::TooLarge(const fs::path& path, std::uintmax_t limit)
    : std::runtime_error(
          fmt::format("{} is larger than the {} bytes that it can rightly hold", path.string(), limit)) {}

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
