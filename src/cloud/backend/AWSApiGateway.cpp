/*
 * Sends requests to the backend in the name of whoever the authenticator knows, and checks the
 * replies. Send builds the address and reports its own refusals as a response without connection,
 * so callers handle them like a network failure; ReadId and RequireSuccess turn a bad reply into
 * an exception.
 */
#include "cloud/backend/AWSApiGateway.h"

#include "cloud/AWSJsonUtils.h"
#include "cloud/backend/AWSUserProfile.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace Kuvo::AWS {
namespace {

constexpr size_t MAX_LOGGED_REPLY = 500;

}  // namespace

AWSApiGateway::AWSApiGateway(AWSAuthenticator& authenticator, const std::string& awsApiGatewayUrl)
    : awsAuthenticator(authenticator), baseUrl(Platform::Current().cloud.apiUrl) {
    if (CloudSettings::IsStandIn(baseUrl) && !awsApiGatewayUrl.empty()) baseUrl = awsApiGatewayUrl;
}

bool AWSApiGateway::IsReachable() const {
    return Platform::Current().CanReach(baseUrl);
}

Task<HttpResponse> AWSApiGateway::Send(std::string verb, std::string_view urlSuffix,
                                       const std::vector<std::string>& ids, std::string jsonBody) {
    std::string path;
    for (const std::string& id : ids) {
        // Each id becomes one path segment. An empty one or a dot segment would make the address
        // point at something else.
        if (id.empty() || id == "." || id == "..") return Answered(HttpResponse::NoConnection("Unusable id"));
        // The ids "a" and "b" give "a/b", so the suffix must bring the slash before the first.
        path += (path.empty() ? "" : "/") + Url::Encode(id);
    }
    const std::string token = awsAuthenticator->GetIdToken();
    if (token.empty()) return Answered(HttpResponse::NoConnection("Nobody is signed in"));
    return Platform::Current().http.Send(
        {.method = std::move(verb),
         .url = fmt::format("{}{}{}", baseUrl, urlSuffix, path),
         .headers = {{"Authorization", token}, {"Content-Type", "application/json"}},
         .body = std::move(jsonBody)});
}

std::string AWSApiGateway::ReadId(const HttpResponse& response) {
    RequireSuccess(response);
    const std::string id = AWSJsonUtils::FromJson<AWSIdResponse>(response.body).id;
    if (!Files::IsPlainName(id)) throw std::runtime_error("The reply holds no usable id");
    return id;
}

void AWSApiGateway::RequireSuccess(const HttpResponse& response) {
    if (response.Succeeded()) return;
    // A refusal of the token may repeat it.
    const bool isAboutToken = response.status == 401 || response.status == 403;
    // Other refusals quote at most 500 characters of the body.
    throw std::runtime_error(response.DescribeFailure() + "\n" +
                             response.body.substr(0, isAboutToken ? 0 : MAX_LOGGED_REPLY));
}

}  // namespace Kuvo::AWS
