#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>

namespace {

constexpr const char* LOCK_FILE = "kuvo.lock";

}  // namespace

// Closed on exec, so that a program the app starts does not keep the folder locked after it.
InstanceLock::InstanceLock(const std::filesystem::path& dataFolder)
    : file(open((dataFolder / LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)),
      isHeld(file.IsOpen() && flock(file.number, LOCK_EX | LOCK_NB) == 0) {}
