#pragma once

#include "platform/HttpMessage.h"

class Config;

namespace Kuvo::Localization::AWS {

// Signs the content requests that go to the configured bucket of the content store, and no others.
class BucketSigner {
public:
    BucketSigner(const Config& config, std::string_view contentUrl, std::string defaultRegion);

    // Whether the settings name a bucket and its keys.
    bool IsConfigured() const { return !bucketName.empty() && !accessKey.empty(); }
    void Sign(HttpRequest& request) const;

private:
    bool IsOurBucket(const Url& url) const;

    std::string accessKey, secretKey, bucketName, region;
    std::string origin;
};

}  // namespace Kuvo::Localization::AWS
