#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "platform/ObjectStore.h"
#include "voice/RecordingUploader.h"

namespace Kuvo::AWS {

// Puts recordings and their descriptions into the object store, as the device's guest or the grown-up
// signed in. An upload that the store refuses or never gets fails its task; calls end with the uploader.
class AwsAudioUploader final : public RecordingUploader {
public:
    // The bucket, identity pool and region of the settings, and the grown-up signed in, if any.
    AwsAudioUploader();
    // As the device's guest.
    AwsAudioUploader(std::string bucketName, std::string identityPoolId,
                     std::string regionEndpoint = "eu-north-1");

    Task<> UploadFile(std::string fileName, std::filesystem::path filePath) override;
    Task<> UploadJsonToS3Async(nlohmann::ordered_json jsonObject, std::string keyName) override;
    Task<bool> CheckFileExistsAsync(std::string path) override;
    Task<bool> DeleteFilesByUUIDAsync(std::string uuid,
                                      std::function<bool(const std::string&)> spare = {}) override;

private:
    Task<bool> DeleteAll(std::vector<std::string> keys, std::string prefix);

    ObjectStore s3Client;
};

}  // namespace Kuvo::AWS
