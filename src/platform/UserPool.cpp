/*
 * Sends the user pool's actions as JSON and reads back tokens and attributes. CallAsClient adds
 * the app's client id before it passes a request to Call; the actions that present an access token
 * use Call directly. SignIn takes two round trips: the first sends a public value, the second
 * proves the password with the same key pair. No state is kept here between calls.
 */
#include "platform/UserPool.h"

#include <fmt/chrono.h>

#include "platform/JsonService.h"
#include "platform/Platform.h"
#include "platform/Srp.h"

namespace UserPool {
namespace {

const CloudSettings& Settings() {
    return Platform::Current().cloud;
}

// Parameters are taken by value because the coroutine frame must own them across the suspension.
Task<Json> Call(std::string action, Json request) {
    const std::string target = "AWSCognitoIdentityProviderService." + action;
    co_return JsonService::Read(co_await JsonService::Send(Settings().userPoolUrl, target, request));
}

Task<Json> CallAsClient(const std::string& action, Json request) {
    request["ClientId"] = Settings().appClientId;
    return Call(action, std::move(request));
}

Tokens ReadTokens(Json reply) {
    const Json& result = reply["AuthenticationResult"];
    Tokens tokens{TextAt(result, "IdToken"), TextAt(result, "AccessToken"), TextAt(result, "RefreshToken")};
    // A reply without a refresh token is accepted; one that lacks another token is a failure.
    if (tokens.idToken.empty() || tokens.accessToken.empty()) throw CloudError("NoTokensIssued", 200);
    return tokens;
}

// Like "Tue Sep 5 00:09:40 UTC 2017", in English whatever the user's locale.
std::string ClaimTimestamp() {
    const std::tm now = fmt::gmtime(std::time(nullptr));
    // The day is formatted apart, as a plain number, because %d would pad it: "Sep 5", not "Sep
    // 05".
    return fmt::format("{0:%a %b} {1} {0:%H:%M:%S} UTC {0:%Y}", now, now.tm_mday);
}

Json AnswerChallenge(const Json& challenge, const Srp::KeyPair& client, const std::string& userPoolId,
                     const std::string& password) {
    // The pool's own name for the user goes into both the key and the answer; it can differ from
    // what was typed.
    const Srp::Account account{userPoolId, TextAt(challenge, "USER_ID_FOR_SRP"), TextAt(challenge, "SALT")};
    const std::string key = Srp::ClientKey(client, TextAt(challenge, "SRP_B"), account, password);
    const std::string block = TextAt(challenge, "SECRET_BLOCK");
    // Taken once: the signature covers this text, so a second reading of the clock could send one
    // that does not match.
    const std::string timestamp = ClaimTimestamp();
    return {{"USERNAME", account.userName},
            {"PASSWORD_CLAIM_SECRET_BLOCK", block},
            {"TIMESTAMP", timestamp},
            {"PASSWORD_CLAIM_SIGNATURE", Srp::Claim(key, account, block, timestamp)}};
}

}  // namespace

Task<Tokens> SignIn(std::string userName, std::string password) {
    // This pair must last until the challenge is answered, since its secret belongs to the SRP_A
    // sent below.
    const Srp::KeyPair client = co_await InBackground(Srp::StartClient);
    const Json parameters{{"USERNAME", userName}, {"SRP_A", client.publicValue}};
    Json challenge = co_await CallAsClient("InitiateAuth",
                                           {{"AuthFlow", "USER_SRP_AUTH"}, {"AuthParameters", parameters}});
    if (TextAt(challenge, "ChallengeName") != "PASSWORD_VERIFIER")
        throw CloudError("UnexpectedChallenge", 200);

    // bind_front copies its arguments, so the background work refers to nothing in this frame.
    const Json responses = co_await InBackground(std::bind_front(
        AnswerChallenge, challenge["ChallengeParameters"], client, Settings().userPoolId, password));
    Json answer{{"ChallengeName", "PASSWORD_VERIFIER"}, {"ChallengeResponses", responses}};
    // The reply's session, if there is one, has to come back with the answer.
    if (challenge["Session"].is_string()) answer["Session"] = challenge["Session"];
    co_return ReadTokens(co_await CallAsClient("RespondToAuthChallenge", answer));
}

Task<Tokens> Refresh(std::string refreshToken) {
    const Json parameters{{"REFRESH_TOKEN", refreshToken}};
    const Json request{{"AuthFlow", "REFRESH_TOKEN_AUTH"}, {"AuthParameters", parameters}};
    co_return ReadTokens(co_await CallAsClient("InitiateAuth", request));
}

Task<Fields> GetUserAttributes(std::string accessToken) {
    Json reply = co_await Call("GetUser", {{"AccessToken", accessToken}});
    Fields attributes;
    for (const Json& attribute : reply["UserAttributes"]) {
        attributes.emplace_back(TextAt(attribute, "Name"), TextAt(attribute, "Value"));
    }
    co_return attributes;
}

Task<> SignUp(std::string userName, std::string password, Fields attributes) {
    // Made an array at once, so that an empty set of attributes is sent as [] and not as null.
    Json list = Json::array();
    for (const auto& [name, value] : attributes) list.push_back({{"Name", name}, {"Value", value}});
    co_await CallAsClient("SignUp",
                          {{"Username", userName}, {"Password", password}, {"UserAttributes", list}});
}

Task<> ForgotPassword(std::string userName) {
    co_await CallAsClient("ForgotPassword", {{"Username", userName}});
}

Task<> ConfirmForgotPassword(std::string userName, std::string code, std::string newPassword) {
    co_await CallAsClient("ConfirmForgotPassword",
                          {{"Username", userName}, {"ConfirmationCode", code}, {"Password", newPassword}});
}

Task<> GlobalSignOut(std::string accessToken) {
    co_await Call("GlobalSignOut", {{"AccessToken", accessToken}});
}

}  // namespace UserPool
