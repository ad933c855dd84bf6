#pragma once

#include "cloud/account/AWSAuthenticator.h"

namespace Kuvo::AWS {

// Hands each link that opens the app, also the one that started it, to the authenticator beside it.
class ProcessDeepLinkManager final : public Component {
public:
    Event<> onDeepLinkSuccess;
    Event<> onDeepLinkFailure;

private:
    void OnFirstFrame() override;
    void Update() override;
    bool IsAtRest() const override;
    void OnDeepLinkActivated(const std::string& url);
    Task<> ProcessDeepLink(std::string deepLinkUrl);
};

}  // namespace Kuvo::AWS
