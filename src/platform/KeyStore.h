#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Task.h"

class BlockingCalls;

// Protects secrets at rest with a random key that the desktop's keyring holds, or where there is
// none, a file that only the user can read.
class KeyStore : public Tracked {
public:
    KeyStore(std::filesystem::path dataFolder, bool usesKeyring);
    ~KeyStore();

    // Fetches or makes the key. The keyring may ask the user first, so call it only when needed.
    Task<> Unlock();
    bool IsUnlocked() const { return !key.empty(); }

    // Throws while locked.
    std::string Protect(std::string_view plain) const;
    // Nothing while locked, and for data that was altered or protected under another key.
    std::optional<std::string> Unprotect(std::string_view stored) const;

private:
    std::filesystem::path dataFolder;
    bool usesKeyring;
    bool isUnlocking = false;
    std::string key;
    std::unique_ptr<BlockingCalls> calls;
};
