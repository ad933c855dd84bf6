#pragma once

#include <filesystem>

#include "engine/core/Task.h"
#include "platform/CloudError.h"
#include "platform/SignatureV4.h"

// An identity of an identity pool with its short-lived keys, fetched when first asked for.
// Both calls throw CloudError.
class IdentityCredentials : public Tracked {
public:
    // Without an id token it is the device's guest, whose identity is kept across starts.
    explicit IdentityCredentials(std::string identityPoolId, std::string idToken = {});

    // A known guest is answered even while the pool cannot be reached.
    Task<std::string> GetIdentityId();
    Task<CloudCredentials> GetCredentials();

private:
    Task<> FetchIdentityId();
    Task<> FetchCredentials();
    std::filesystem::path GuestFile() const;

    std::string identityPoolId;
    std::string idToken;
    std::string identityId;
    CloudCredentials credentials;
    DateTime renewAt;
};
