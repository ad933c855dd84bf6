/*
 * Takes the links waiting at the desktop, on the first frame and again on each update, and passes
 * them to the authenticator on the same object. The outcome of each is told by one of two events.
 */
#include "cloud/account/ProcessDeepLinkManager.h"

#include "engine/scene/Object.h"
#include "platform/Platform.h"

namespace Kuvo::AWS {
namespace {

// Leaves out the query, which holds the grant code.
void LogLink(std::string_view what, std::string_view url) {
    // Cuts at the first "?" or "#"; a link with neither is logged whole.
    Log::Info("{}{}: {}", AWSAuthenticator::LOGGER_PREFIX, what, url.substr(0, url.find_first_of("?#")));
}

}  // namespace

void ProcessDeepLinkManager::OnFirstFrame() {
    const auto startLink = Platform::Current().desktop->TakeLink();
    LogLink("deep link", startLink.value_or("none"));
    if (startLink) OnDeepLinkActivated(*startLink);
}

void ProcessDeepLinkManager::Update() {
    while (const auto link = Platform::Current().desktop->TakeLink()) OnDeepLinkActivated(*link);
}

bool ProcessDeepLinkManager::IsAtRest() const {
    // A waiting link keeps the component from resting, as only Update fetches it.
    return !Platform::Current().desktop->HasLink();
}

void ProcessDeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    LogLink("deep link url updated", url);
    ProcessDeepLink(url);
}

// Takes its own copy of the link, since the caller does not wait and its string is gone before the
// exchange ends.
Task<> ProcessDeepLinkManager::ProcessDeepLink(std::string deepLinkUrl) {
    LogLink("ProcessDeepLink", deepLinkUrl);
    const bool signedIn =
        co_await object().Get<AWSAuthenticator>().ExchangeAuthCodeForAccessToken(deepLinkUrl);
    (signedIn ? onDeepLinkSuccess : onDeepLinkFailure).Raise();
}

}  // namespace Kuvo::AWS
