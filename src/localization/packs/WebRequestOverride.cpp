/*
 * Puts a signing hook on the shared ContentPacks, or leaves its hook untouched when the signer is
 * not configured.
 */
#include "localization/packs/WebRequestOverride.h"

#include "localization/packs/ContentPacks.h"

namespace Kuvo::Localization::AWS {

WebRequestOverride::WebRequestOverride(const Config& config, std::string_view contentUrl,
                                       std::string defaultRegion)
    : signer(config, contentUrl, std::move(defaultRegion)) {
    if (!signer.IsConfigured()) return;
    // The hook holds its own copy of the signer, not a reference to this component.
    ContentPacks::Instance().requestHook = [signer = signer](HttpRequest& request) { signer.Sign(request); };
}

}  // namespace Kuvo::Localization::AWS
