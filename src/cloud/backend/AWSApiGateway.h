#pragma once

#include "cloud/account/AWSAuthenticator.h"

namespace Kuvo::AWS {

// Base of the REST backend's gateways. Their calls never throw: a failure is logged and answered.
class AWSApiGateway : public Component {
public:
    // The edition's base URL serves where the settings file gives none.
    AWSApiGateway(AWSAuthenticator& authenticator, const std::string& awsApiGatewayUrl);

    // A backend on this device needs no network.
    bool IsReachable() const;

protected:
    // Sends to the base URL followed by `urlSuffix` and the ids. With no token, or with an id that
    // could change the path, nothing is sent.
    Task<HttpResponse> Send(std::string verb, std::string_view urlSuffix, const std::vector<std::string>& ids,
                            std::string jsonBody = {});

    // The id that a save was answered with; throws when there is no usable one.
    static std::string ReadId(const HttpResponse& response);
    // Throws the description of a failed call.
    static void RequireSuccess(const HttpResponse& response);

    Ref<AWSAuthenticator> awsAuthenticator;
    std::string baseUrl;
};

}  // namespace Kuvo::AWS
