#pragma once

#include <filesystem>

#include "platform/FileDescriptor.h"

// Marks a data folder as in use by this process, for as long as the lock lives. The kernel lets go of it
// when the process ends, however it ends, so a crash never leaves the folder locked.
class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& dataFolder);

    // False when another process holds the folder.
    bool IsHeld() const { return isHeld; }

private:
    FileDescriptor file;
    bool isHeld;
};
