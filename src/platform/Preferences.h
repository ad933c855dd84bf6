#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Worker.h"

// Small values that survive a restart. Every change is written soon and whole, without holding up
// the frame. A key that holds another type reads as the fallback. Main thread only.
class Preferences {
public:
    // Larger than any that this app writes, many times over.
    static constexpr std::uintmax_t LARGEST_FILE = 4 << 20;

    // A file that cannot be read, or is too large to be one, is set aside, and the store starts from the
    // last good copy, which each write leaves beside it one change behind; else empty.
    explicit Preferences(std::filesystem::path file);
    ~Preferences() { Save(); }

    // Whether this run began with an empty store in place of a damaged file and a damaged or missing copy.
    bool WasSetAside() const { return wasSetAside; }
    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    // Adds one to a counter, which starts at 0, and answers it.
    int Increment(const std::string& key);
    void DeleteKey(const std::string& key);

    // Returns once every change is on the disc, or could not be written.
    void Save();
    // Writes again, soon, the changes that the last write could not keep, as on a full disc.
    void RetryFailedWrite();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Nothing when there is no such file; throws when it cannot be read.
    static std::optional<Values> Read(const std::filesystem::path& path);
    // Answers whether it could.
    bool LoadFrom(const std::filesystem::path& path);

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(const std::string& key, Value value);
    void QueueWrite();
    void KeepLastGoodCopy() const;
    void WriteUnsaved();

    std::filesystem::path file;
    std::filesystem::path lastGoodCopy;
    Values values;
    std::mutex unsavedMutex;
    std::string unsaved;  // The file's next content; empty when it is up to date.
    bool wasSetAside = false;
    Worker writer;
};
