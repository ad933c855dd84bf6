#pragma once

#include <array>
#include <string>

#include "framework/utils/ISaveable.h"

namespace Kuvo::AWS {

enum class AWSAuthenticationType { OAUTH_BROWSER, IN_APP_EMAIL_PASSWORD };

constexpr auto ValueNames(AWSAuthenticationType) {
    return std::array{"OAUTH_BROWSER", "IN_APP_EMAIL_PASSWORD"};
}

// The reply of the hosted login's token endpoint.
struct BADAuthenticationResultType {
    std::string access_token;
    int expires_in = 0;
    std::string id_token;
    std::string refresh_token;
    std::string token_type;
};

// The claims of an id token that the app reads.
struct TokenPayload {
    std::string sub;
    std::string email;
};

namespace AuthUtilities {

// Trusts the token, which comes straight from the token endpoint. Throws when it names no user.
TokenPayload GetPayloadFromIdToken(const std::string& idToken);

}  // namespace AuthUtilities

// A grown-up's sign-in. It is stored encrypted.
struct UserSessionCache : Utils::ISaveable {
    UserSessionCache() = default;
    UserSessionCache(std::string idToken, std::string accessToken, std::string refreshToken);
    UserSessionCache(const BADAuthenticationResultType& reply, std::string userId, std::string userEmail);

    std::string ToJson() const override;
    void LoadFromJson(const std::string& jsonToLoadFrom) override;
    std::string FileNameToUseForData() const override { return "kuvo_bad_data_01.dat"; }
    bool IsSecret() const override { return true; }
    // Three tokens of a few kilobytes each.
    std::uintmax_t LargestFileSize() const override { return 256 << 10; }

    std::string idToken;
    std::string accessToken;
    std::string refreshToken;
    std::string userId;
    std::string userEmail;
    AWSAuthenticationType type = AWSAuthenticationType::OAUTH_BROWSER;
};

}  // namespace Kuvo::AWS
