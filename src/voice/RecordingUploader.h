#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

// Takes kept recordings beyond the device, into the object store. The cloud's uploader is one; the
// app names the kind for the run, and each save or deletion makes its own, whose calls end with it.
class RecordingUploader : public Tracked {
public:
    using Maker = std::function<std::unique_ptr<RecordingUploader>()>;

    // Throws std::logic_error when no kind has been named for this run.
    static std::unique_ptr<RecordingUploader> Make();
    static void Use(Maker maker);

    // A key with only the characters that every store and its readers take.
    static std::string SanitizeS3ObjectName(std::string_view input);

    virtual ~RecordingUploader() = default;

    // `filePath` is a full path.
    virtual Task<> UploadFile(std::string fileName, std::filesystem::path filePath) = 0;
    // A text is stored as one JSON string, even when it is itself JSON.
    virtual Task<> UploadJsonToS3Async(nlohmann::ordered_json jsonObject, std::string keyName) = 0;
    // False for any refusal; fails when the store cannot be reached.
    virtual Task<bool> CheckFileExistsAsync(std::string path) = 0;
    // Deletes every object whose key begins with `uuid`, and answers whether none is left. Never fails.
    // Keys for which `spare` answers true are left alone.
    virtual Task<bool> DeleteFilesByUUIDAsync(std::string uuid,
                                              std::function<bool(const std::string&)> spare = {}) = 0;
};
