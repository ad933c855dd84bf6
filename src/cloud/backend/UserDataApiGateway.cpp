/*
 * Posts app sessions and game sessions to the backend. Both save methods check their ids and then
 * share Post, which waits for a sign-in, sends the session as JSON and writes the answered id into
 * it. The caller learns of a failure only as false.
 */
#include "cloud/backend/UserDataApiGateway.h"

#include "cloud/AWSJsonUtils.h"

namespace Kuvo::AWS {
namespace {

constexpr std::string_view LOGGER_PREFIX = "UserDataApiGateway ";
constexpr std::string_view urlSuffix = "/usersessions/";
constexpr float SIGN_IN_CHECK_INTERVAL = 0.3f;

// A coroutine, so that a refusal reaches the caller as the same kind of task that Post gives.
Task<bool> Refuse(std::string reason) {
    Log::Error("{} {}", LOGGER_PREFIX, reason);
    co_return false;
}

}  // namespace

Task<bool> UserDataApiGateway::SaveAppSession(std::string profileId,
                                              std::shared_ptr<Profile::AppSession> session) {
    if (profileId.empty()) return Refuse("Missing profileId!");
    return Post({profileId}, session);
}

Task<bool> UserDataApiGateway::SaveGameSession(std::string profileId, std::string appSessionId,
                                               std::shared_ptr<Profile::GameSession> session) {
    // An id is set only by a post that succeeded, so a session that has one is not sent twice.
    if (!session->id.empty()) return Refuse("GameSession already saved with id " + session->id);
    if (profileId.empty()) return Refuse("Missing profileId!");
    if (appSessionId.empty()) return Refuse("Missing appSessionId!");
    return Post({profileId, appSessionId}, session);
}

template <class Session>
Task<bool> UserDataApiGateway::Post(std::vector<std::string> ids, std::shared_ptr<Session> session) {
    while (!awsAuthenticator->IsLoggedIn()) co_await Seconds{SIGN_IN_CHECK_INTERVAL};
    // The JSON is made after the wait, so it holds the session as it is when sent.
    const HttpResponse response = co_await Send("POST", urlSuffix, ids, AWSJsonUtils::ToJson(*session));
    try {
        // A throw here leaves the session's id as it was.
        session->id = ReadId(response);
    } catch (const std::exception& error) {
        Log::Info("{}API call failed: {}", LOGGER_PREFIX, error.what());
        co_return false;
    }
    Log::Info("{}Success, API call complete! {}", LOGGER_PREFIX, response.status);
    co_return true;
}

}  // namespace Kuvo::AWS
