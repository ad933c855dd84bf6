#pragma once

#include <string>
#include <string_view>

class Config;

// Where each cloud service is. A service without a configured address is the on-device stand-in's.
struct CloudSettings {
    // A reserved name that resolves nowhere: requests to it never leave the process.
    static constexpr std::string_view STAND_IN_URL = "http://stand-in.invalid";
    // The stand-in's made-up ids, which also serve wherever none is configured.
    static constexpr std::string_view STAND_IN_USER_POOL = "local_KuvoUsers";
    static constexpr std::string_view STAND_IN_CLIENT = "kuvolocalstandinclient0000";

    explicit CloudSettings(const Config& config);

    static bool IsStandIn(std::string_view url);

    std::string region;
    std::string apiUrl;  // profiles and statistics
    std::string userPoolUrl;
    std::string userPoolId;
    std::string appClientId;
    std::string identityPoolUrl;
    std::string identityPoolId;
    std::string authBaseUrl;  // the hosted login
    std::string redirectUrl;
    std::string objectStoreUrl;  // buckets are the first element of the path
    std::string recordingsBucket;
    std::string contentUrl;  // the folder of the content packs
    std::string analyticsUrl;
    std::string remoteConfigUrl;
    std::string pushUrl;
    std::string probeUrl;  // answers whenever there is a connection
};
