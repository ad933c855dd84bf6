/*
 * Stores recordings and JSON in an S3 bucket, checks whether an object exists and deletes the
 * objects under a prefix, with every request going through the one s3Client set up by the
 * constructor. The uploads report failure by throwing, while deletion logs it and answers false.
 * The existence check does a little of both.
 */
#include "cloud/AwsAudioUploader.h"

#include <set>

#include "cloud/account/SignedInUser.h"
#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace Kuvo::AWS {
namespace {

constexpr int STATUS_OK = 200;
constexpr int STATUS_NO_CONTENT = 204;

void RequireStored(const HttpResponse& response) {
    if (response.status != STATUS_OK) throw CloudError("NotStored", response.status);
}

}  // namespace

AwsAudioUploader::AwsAudioUploader()
    : s3Client(Platform::Current().cloud.recordingsBucket, Platform::Current().cloud.identityPoolId,
               Platform::Current().cloud.region, SignedInUser::Current().idToken) {}

AwsAudioUploader::AwsAudioUploader(std::string bucketName, std::string identityPoolId,
                                   std::string regionEndpoint)
    : s3Client(std::move(bucketName), std::move(identityPoolId), std::move(regionEndpoint)) {}

// The parameters are taken by value because the coroutine can be suspended after the caller's own
// variables are gone.
Task<> AwsAudioUploader::UploadFile(std::string fileName, std::filesystem::path filePath) {
    auto content = co_await InBackground([filePath] { return Files::Read(filePath); });
    if (!content) throw std::runtime_error("There is no file " + filePath.string());
    // The comparison is case-sensitive, so a file ending in .WAV goes up as
    // application/octet-stream.
    const char* type = filePath.extension() == ".wav" ? "audio/wav" : "application/octet-stream";
    RequireStored(co_await s3Client.Put(fileName, std::move(*content), type));
}

Task<> AwsAudioUploader::UploadJsonToS3Async(Json jsonObject, std::string keyName) {
    RequireStored(co_await s3Client.Put(keyName, JsonText(jsonObject), "application/json"));
}

Task<bool> AwsAudioUploader::CheckFileExistsAsync(std::string path) {
    try {
        co_await s3Client.Head(path);
        co_return true;
    } catch (const CloudError& error) {
        // A network failure says nothing about the object, so it is passed on. Any other
        // CloudError counts as absence.
        if (error.IsNetworkFailure()) throw;
        co_return false;
    }
}

Task<bool> AwsAudioUploader::DeleteFilesByUUIDAsync(std::string uuid,
                                                    std::function<bool(const std::string&)> spare) {
    try {
        // Thrown inside the try, so the caller gets a logged error and false, not an exception.
        if (uuid.empty()) throw std::invalid_argument("An empty prefix would delete everything");
        // The whole listing comes first, so that deleting cannot shift the pages.
        std::vector<std::string> keys;
        // The empty token is in the set from the start, so the last page, which has no token, ends
        // the loop. A token seen before ends it too, which prevents endless paging. Tokens A, B
        // and then none make three listings; A and A again make two.
        std::set<std::string> tokensSeen{""};
        ObjectStore::Page page;
        do {
            Log::Info("Listing the objects under {}", uuid);
            page = co_await s3Client.List(uuid, page.continuationToken);
            Log::Info("Listed {} objects.", page.keys.size());
            keys.insert(keys.end(), page.keys.begin(), page.keys.end());
        } while (tokensSeen.insert(page.continuationToken).second);
        if (spare) std::erase_if(keys, spare);
        // The keys found are deleted even when a repeated token cut the listing short, but the
        // token left over then makes the answer false.
        co_return co_await DeleteAll(std::move(keys), uuid) && page.continuationToken.empty();
    } catch (const CloudError& error) {
        Log::Error("Amazon S3 error encountered. Message: '{}' when trying to list or delete objects",
                   error.what());
    } catch (const std::exception& error) {
        Log::Error("Exception encountered. Message: '{}' when trying to list or delete objects",
                   error.what());
    }
    co_return false;
}

Task<bool> AwsAudioUploader::DeleteAll(std::vector<std::string> keys, std::string prefix) {
    bool deletedAll = true;
    for (const std::string& key : keys) {
        // A key outside the prefix is passed over and does not count as a failure.
        if (!key.starts_with(prefix)) continue;
        const int status = (co_await s3Client.Delete(key)).status;
        // A key holds a child's name and birth date, so only its prefix is told.
        if (status == STATUS_NO_CONTENT) {
            Log::Info("File under {} successfully deleted.", prefix);
        } else {
            Log::Error("Failed to delete a file under {}. Status code: {}", prefix, status);
            // One failed status does not stop the loop, so the remaining keys are still tried.
            deletedAll = false;
        }
    }
    co_return deletedAll;
}

}  // namespace Kuvo::AWS
