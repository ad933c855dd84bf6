#pragma once

#include <optional>
#include <string>
#include <string_view>

// Hashes, secure randomness and authenticated encryption. Results are raw bytes unless named otherwise.
namespace Crypto {

constexpr size_t KEY_SIZE = 32;

std::string Sha256(std::string_view data);
std::string Sha256Hex(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);

// Compares secrets in a time that tells nothing about where they differ.
bool AreEqual(std::string_view first, std::string_view second);

std::string RandomBytes(size_t count);
std::string RandomHex(size_t byteCount);
std::string RandomUuid();

// AES-256-GCM under a key of KEY_SIZE bytes. `Open` gives nothing for altered data or another key.
std::string Seal(std::string_view key, std::string_view plain);
std::optional<std::string> Open(std::string_view key, std::string_view sealed);

}  // namespace Crypto
