#include "platform/CloudSettings.h"

#include "platform/Config.h"
#include "platform/Url.h"

#include <fmt/format.h>

namespace {

// Trailing slashes are removed so that a path such as "/api" can be appended without doubling the
// slash. The error names the setting but not its value.
std::string Address(const Config& config, std::string_view key, std::string_view fallback) {
    std::string address = config.Get(key, fallback);
    while (address.ends_with('/')) address.pop_back();
    const auto url = Url::Parse(address);
    if (!url || (url->scheme != "https" && url->scheme != "http"))
        throw std::runtime_error(fmt::format("The setting {} is not a web address", key));
    return address;
}

}  // namespace

CloudSettings::CloudSettings(const Config& config) {
    // Read first because the defaults below are built on it: setting standIn.url moves every
    // service that has no address of its own.
    const std::string standIn = Address(config, "standIn.url", STAND_IN_URL);
    region = config.Get("region", "eu-north-1");
    apiUrl = Address(config, "api.url", standIn + "/api");
    userPoolUrl = Address(config, "userPool.url", standIn + "/user-pool");
    userPoolId = config.Get("userPool.id", STAND_IN_USER_POOL);
    appClientId = config.Get("userPool.clientId", STAND_IN_CLIENT);
    identityPoolUrl = Address(config, "identityPool.url", standIn + "/identity-pool");
    identityPoolId = config.Get("identityPool.id", "local:00000000-0000-4000-8000-000000000000");
    authBaseUrl = Address(config, "hostedLogin.url", standIn + "/auth");
    // Not read through Address, since a link back into the app has its own scheme and would fail
    // the check for http or https.
    redirectUrl = config.Get("hostedLogin.redirectUrl", "kuvo://signin");
    if (!Url::Parse(redirectUrl))
        throw std::runtime_error("The setting hostedLogin.redirectUrl is not a link");
    objectStoreUrl = Address(config, "objectStore.url", standIn + "/store");
    recordingsBucket = config.Get("objectStore.recordingsBucket", "kuvo-recordings");
    contentUrl = Address(config, "content.url", standIn + "/packs");
    analyticsUrl = Address(config, "analytics.url", standIn + "/analytics");
    remoteConfigUrl = Address(config, "remoteConfig.url", standIn + "/remote-config");
    pushUrl = Address(config, "push.url", standIn + "/push");
    probeUrl = Address(config, "probe.url", standIn + "/ping");
}

bool CloudSettings::IsStandIn(std::string_view url) {
    const auto parsed = Url::Parse(url);
    // Compares with the built-in address, not with standIn.url, and ignores the path. A text that
    // cannot be parsed gives false.
    return parsed && parsed->Origin() == STAND_IN_URL;
}
