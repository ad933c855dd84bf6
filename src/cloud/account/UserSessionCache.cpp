/*
 * Builds sessions from the two kinds of sign-in, reads the user out of an id token, and turns a
 * session into JSON and back for saving.
 */
#include "cloud/account/UserSessionCache.h"

#include <sstream>

#include "cloud/AWSJsonUtils.h"
#include "platform/Encoding.h"

namespace Kuvo::AWS {

TokenPayload AuthUtilities::GetPayloadFromIdToken(const std::string& idToken) {
    std::istringstream segments(idToken);
    std::string header, claims;
    // An id token has the form header.claims.signature, so the second segment is the one wanted.
    // The signature is not looked at.
    std::getline(std::getline(segments, header, '.'), claims, '.');
    const auto payload = AWSJsonUtils::FromJson<TokenPayload>(Encoding::FromBase64Url(claims).value_or(""));
    if (payload.sub.empty()) throw std::runtime_error("The id token names no user");
    return payload;
}

// Leaves the user id and e-mail empty; SetUserDataFromProvider fills them in.
UserSessionCache::UserSessionCache(std::string idToken, std::string accessToken, std::string refreshToken)
    : idToken(std::move(idToken)),
      accessToken(std::move(accessToken)),
      refreshToken(std::move(refreshToken)),
      type(AWSAuthenticationType::IN_APP_EMAIL_PASSWORD) {}

// Does not set the type, which stays OAUTH_BROWSER.
UserSessionCache::UserSessionCache(const BADAuthenticationResultType& reply, std::string userId,
                                   std::string userEmail)
    : idToken(reply.id_token),
      accessToken(reply.access_token),
      refreshToken(reply.refresh_token),
      userId(std::move(userId)),
      userEmail(std::move(userEmail)) {}

std::string UserSessionCache::ToJson() const {
    return AWSJsonUtils::ToJson(*this);
}

void UserSessionCache::LoadFromJson(const std::string& jsonToLoadFrom) {
    AWSJsonUtils::FromJsonOverwrite(jsonToLoadFrom, *this);
}

}  // namespace Kuvo::AWS
