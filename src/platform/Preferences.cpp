/*
 * Keeps the values in memory and mirrors them to a JSON file from a worker. A change turns the
 * whole store into text in `unsaved`, and the worker writes the newest text it finds there. The
 * mutex guards `unsaved` alone, since `values` stays with the main thread. Text leaves `unsaved`
 * only once it is written, so a failed write can be tried again by RetryFailedWrite, Save or the
 * next change.
 */
#include "platform/Preferences.h"

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace {

std::filesystem::path LastGoodCopyOf(const std::filesystem::path& file) {
    return std::filesystem::path(file).replace_filename(file.stem().string() + ".last-good" +
                                                        file.extension().string());
}

}  // namespace

Preferences::Preferences(std::filesystem::path path)
    : file(std::move(path)), lastGoodCopy(LastGoodCopyOf(file)) {
    if (LoadFrom(file)) return;
    if (LoadFrom(lastGoodCopy)) {
        Log::Info("Preferences: Restored from the last good copy.");
        QueueWrite();
        return;
    }
    wasSetAside = true;
}

bool Preferences::LoadFrom(const std::filesystem::path& path) {
    try {
        // A missing file is no failure: `values` stays empty, as on a first run.
        if (auto read = Read(path)) values = std::move(*read);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Preferences: {} is unreadable and was set aside. {}", path.string(), error.what());
        Files::SetAside(path);
        return false;
    }
}

std::optional<Preferences::Values> Preferences::Read(const std::filesystem::path& path) {
    const auto text = Files::Read(path, LARGEST_FILE);
    if (!text) return std::nullopt;
    const Json stored = ParseJson(*text);
    Values read;
    // A root that is not an object throws here, and LoadFrom then treats the file as damaged.
    // Values of other kinds, such as booleans and arrays, are dropped.
    for (const auto& [key, value] : stored.get_ref<const Json::object_t&>()) {
        if (value.is_number_integer()) read[key] = value.get<int>();
        if (value.is_number_float()) read[key] = value.get<float>();
        if (value.is_string()) read[key] = value.get<std::string>();
    }
    return read;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(const std::string& key, Value value) {
    // HasKey must come first, because values[key] would insert an int 0 for a new key. Setting a
    // new key to 0 would then look like no change and never be written.
    if (HasKey(key) && values[key] == value) return;
    values[key] = std::move(value);
    QueueWrite();
}

int Preferences::Increment(const std::string& key) {
    // Clamping before adding keeps the sum in range: a stored -5 counts as 0 and gives 1, and a
    // counter at the largest int stays there.
    const int count = std::clamp(GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    SetInt(key, count);
    return count;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) QueueWrite();
}

// Once the worker is idle, text is left only if a write failed, and it gets one more try on the
// calling thread.
void Preferences::Save() {
    writer.WaitUntilIdle();
    WriteUnsaved();
}

void Preferences::RetryFailedWrite() {
    const std::scoped_lock lock(unsavedMutex);
    if (!unsaved.empty()) writer.Post([this] { WriteUnsaved(); });
}

void Preferences::QueueWrite() {
    Json stored = Json::object();
    // The text is made here so that the worker never reads `values`. Even an empty store gives
    // some text, which leaves the empty string free to mean that nothing waits.
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { stored[key] = held; }, value);
    const std::scoped_lock lock(unsavedMutex);
    unsaved = JsonText(stored);
    writer.Post([this] { WriteUnsaved(); });
}

// The content about to be replaced, which was whole when it was written, becomes the copy: a second name for
// it rather than a second write. A death on the way leaves the file itself as it was.
void Preferences::KeepLastGoodCopy() const {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return;
    // A hard link cannot replace an existing name, so the old copy goes first. Both names then
    // share one content, so the file must be replaced by a new one: writing in place would change
    // the copy too.
    std::filesystem::remove(lastGoodCopy, ignored);
    std::filesystem::create_hard_link(file, lastGoodCopy, ignored);
}

void Preferences::WriteUnsaved() {
    std::unique_lock lock(unsavedMutex);
    const std::string text = unsaved;
    if (text.empty()) return;
    // The lock is not held during the slow disc work, or QueueWrite would stall the main thread.
    lock.unlock();
    try {
        KeepLastGoodCopy();
        Files::WriteAtomically(file, text);
        lock.lock();
        // A change made during the write has put newer text here. It must stay for the task that
        // QueueWrite posted with it.
        if (unsaved == text) unsaved.clear();
    } catch (const std::exception& error) {
        Log::Error("Preferences: Failed to save. {}", error.what());
    }
}
