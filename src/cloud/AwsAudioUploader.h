#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "platform/ObjectStore.h"

namespace Kuvo::AWS {

// Puts recordings and their descriptions into the object store, as the device's guest or the grown-up
// signed in. An upload that the store refuses or never gets fails its task; calls end with the uploader.
class AwsAudioUploader : public Tracked {
public:
    // The bucket, identity pool and region of the settings, and the grown-up signed in, if any.
    AwsAudioUploader();
    // As the device's guest.
    AwsAudioUploader(std::string bucketName, std::string identityPoolId,
                     std::string regionEndpoint = "eu-north-1");

    // `filePath` is a full path.
    Task<> UploadFile(std::string fileName, std::filesystem::path filePath);
    // A text is stored as one JSON string, even when it is itself JSON.
    Task<> UploadJsonToS3Async(nlohmann::ordered_json jsonObject, std::string keyName);

    // False for any refusal; fails when the store cannot be reached.
    Task<bool> CheckFileExistsAsync(std::string path);
    // Deletes every object whose key begins with `uuid`, and answers whether none is left. Never fails.
    // Keys for which `spare` answers true are left alone.
    Task<bool> DeleteFilesByUUIDAsync(std::string uuid, std::function<bool(const std::string&)> spare = {});

    static std::string SanitizeS3ObjectName(std::string_view input);

private:
    Task<bool> DeleteAll(std::vector<std::string> keys, std::string prefix);

    ObjectStore s3Client;
};

}  // namespace Kuvo::AWS
