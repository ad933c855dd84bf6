#pragma once

#include "engine/scene/Component.h"
#include "localization/packs/BucketSigner.h"

namespace Kuvo::Localization::AWS {

// Has every content request to the configured bucket signed from the moment it is added, so that the
// packs that the main scene asks for while it is being created are signed too.
class WebRequestOverride final : public Component {
public:
    WebRequestOverride(const Config& config, std::string_view contentUrl, std::string defaultRegion);

    void EditWebRequestURL(HttpRequest& request) const { signer.Sign(request); }

private:
    BucketSigner signer;
};

}  // namespace Kuvo::Localization::AWS
