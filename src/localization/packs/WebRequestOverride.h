#pragma once

#include "engine/scene/Component.h"
#include "platform/HttpMessage.h"

class Config;

namespace Kuvo::Localization::AWS {

// Signs the content requests that go to the configured bucket, and no others.
class WebRequestOverride final : public Component {
public:
    WebRequestOverride(const Config& config, std::string_view contentUrl, std::string defaultRegion);

    void EditWebRequestURL(HttpRequest& request) const;

private:
    void OnCreated() override;
    bool IsOurBucket(const Url& url) const;

    std::string accessKey, secretKey, bucketName, region;
    std::string origin;
};

}  // namespace Kuvo::Localization::AWS
