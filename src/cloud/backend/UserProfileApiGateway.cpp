/*
 * Carries the requests for children's profiles. Each public method only chooses the verb, the ids,
 * the body and what to do with the reply; Call does the sending, the checking and the logging for
 * them. Whatever a reader of the reply throws becomes a failed call there.
 */
#include "cloud/backend/UserProfileApiGateway.h"

#include "cloud/AWSJsonUtils.h"

namespace Kuvo::AWS {
namespace {

constexpr std::string_view LOGGER_PREFIX = "UserProfileApiGateway ";
constexpr std::string_view urlSuffix = "/userprofiles/";

}  // namespace

Task<bool> UserProfileApiGateway::SaveProfile(Profile::ProfilePtr profile) {
    // The body is made at once, so later changes to the profile are not in this request. The
    // lambda shares the profile, which keeps it alive until the id is stored.
    return Call("POST", {}, AWSJsonUtils::ToJson(AWSModelConverter::ToAwsProfile(*profile)),
                [profile](const HttpResponse& response) { profile->id = ReadId(response); });
}

Task<std::optional<std::vector<AWSUserProfile>>> UserProfileApiGateway::GetAllUserProfiles() {
    return Get<std::vector<AWSUserProfile>>({});
}

Task<std::optional<AWSUserProfile>> UserProfileApiGateway::GetProfile(std::string profileId) {
    return Get<AWSUserProfile>({profileId});
}

Task<bool> UserProfileApiGateway::DeleteProfile(std::string profileId) {
    return Call("DELETE", {profileId}, {}, [](const HttpResponse&) {});
}

template <class Reply>
Task<std::optional<Reply>> UserProfileApiGateway::Get(std::vector<std::string> ids) {
    // Shared with the lambda that fills it. It stays empty when the call fails or the body does
    // not parse, so Call's own result need not be looked at.
    const auto reply = std::make_shared<std::optional<Reply>>();
    co_await Call("GET", ids, {}, [reply](const HttpResponse& response) {
        *reply = AWSJsonUtils::FromJson<Reply>(response.body);
    });
    co_return *reply;
}

Task<bool> UserProfileApiGateway::Call(std::string verb, std::vector<std::string> ids, std::string jsonBody,
                                       std::function<void(const HttpResponse&)> read) {
    const HttpResponse response = co_await Send(verb, urlSuffix, ids, jsonBody);
    Log::Info("{}Sending request to {}{}{}", LOGGER_PREFIX, baseUrl, urlSuffix,
              ids.empty() ? "" : ids.front());
    try {
        // The status is checked before the reply is read, so the body of a failed call is never
        // taken for a profile.
        RequireSuccess(response);
        read(response);
    } catch (const std::exception& error) {
        Log::Error("{}API call failed: {}", LOGGER_PREFIX, error.what());
        co_return false;
    }
    // A profile holds a child's name and birth date: the log tells only that the call went through.
    Log::Info("{}Success, API call complete! {} {}", LOGGER_PREFIX, verb, response.status);
    co_return true;
}

}  // namespace Kuvo::AWS
