/*
 * Answers user pool calls: Handle picks a method by the action's name and turns its Json into the
 * reply, while a refused call leaves as a thrown Refusal. Password sign-in takes two calls,
 * InitiateAuth and then RespondToAuthChallenge, joined by the server key kept in challenges. A
 * reset takes two as well, ForgotPassword and ConfirmForgotPassword, joined by a code that Tokens
 * stores. The Guessing counters are asked before a proof is looked at and told afterwards how it
 * went.
 */
#include "localcloud/UserPoolService.h"

#include <fmt/format.h>

#include "platform/CloudSettings.h"
#include "platform/Crypto.h"
#include "platform/DateTime.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace StandIn {
namespace {

constexpr int MAX_WRONG_RESET_CODES = 5;

Accounts::User Require(const std::optional<Accounts::User>& user,
                       const char* refusal = "NotAuthorizedException") {
    if (!user) throw Refusal{400, refusal};
    return *user;
}

Json AuthenticationResult(const Accounts::Session& session) {
    Json result{{"IdToken", session.idToken},
                {"AccessToken", session.accessToken},
                {"TokenType", "Bearer"},
                {"ExpiresIn", Tokens::ACCESS.lifeSeconds}};
    if (!session.refreshToken.empty()) result["RefreshToken"] = session.refreshToken;
    return {{"AuthenticationResult", result}};
}

std::string SixRandomDigits() {
    // The hex text is read as a number and cut to its last six decimal digits, padded with zeros:
    // 1000042 leaves 42, which becomes "000042".
    return fmt::format("{:06}", std::stoull(Crypto::RandomHex(6), nullptr, 16) % 1'000'000);
}

}  // namespace

HttpResponse UserPoolService::Handle(const Call& call) {
    static const std::map<std::string, Json (UserPoolService::*)(Json&)> ACTIONS{
        {"SignUp", &UserPoolService::SignUp},
        {"InitiateAuth", &UserPoolService::InitiateAuth},
        {"RespondToAuthChallenge", &UserPoolService::RespondToAuthChallenge},
        {"GetUser", &UserPoolService::GetUser},
        {"GlobalSignOut", &UserPoolService::GlobalSignOut},
        {"ForgotPassword", &UserPoolService::ForgotPassword},
        {"ConfirmForgotPassword", &UserPoolService::ConfirmForgotPassword}};
    const auto action = ACTIONS.find(call.Action());
    if (action == ACTIONS.end()) throw Refusal{400, "UnknownOperationException"};
    // A copy that may change, since the methods index it with [], which adds a null for a key that
    // is missing; on a const object the key would have to be there.
    Json request = call.Body();
    // The methods get only the body, so the peer reaches the Guessing counters through this
    // member. It must be set before the dispatch below and holds for one call at a time.
    client = call.request.peer;
    if (!request.contains("AccessToken") && TextAt(request, "ClientId") != CloudSettings::STAND_IN_CLIENT) {
        throw Refusal{400, "ResourceNotFoundException"};
    }
    return JsonReply((this->*action->second)(request));
}

Json UserPoolService::SignUp(Json& request) {
    const auto user = accounts.Create(TextAt(request, "Username"), TextAt(request, "Password"));
    return {{"UserConfirmed", true}, {"UserSub", user.id}};
}

Json UserPoolService::InitiateAuth(Json& request) {
    const std::string flow = TextAt(request, "AuthFlow");
    if (flow == "USER_SRP_AUTH") return StartChallenge(request["AuthParameters"]);
    if (flow != "REFRESH_TOKEN_AUTH") throw Refusal{400, "InvalidParameterException"};
    const std::string token = TextAt(request["AuthParameters"], "REFRESH_TOKEN");
    return AuthenticationResult(
        accounts.Refresh(Require(accounts.FindByToken(Tokens::REFRESH, token)), token));
}

// First half of the sign-in. A made-up user goes through the same key computation and gets an
// answer of the same form; only the storing is left out, so the second half finds nothing to prove
// against.
Json UserPoolService::StartChallenge(const Json& parameters) {
    const auto user = accounts.FindOrInvent(TextAt(parameters, "USERNAME"));
    guessing.Check(user.id, client);
    challengesAsked.Count(user.id, client);
    const Srp::KeyPair server = Srp::StartServer(user.verifier);
    const Challenge challenge{Encoding::ToBase64(Crypto::RandomBytes(Crypto::KEY_SIZE)),
                              Srp::ServerKey(server, TextAt(parameters, "SRP_A"), user.verifier)};
    // A later challenge replaces the user's earlier one, so just the latest can be answered.
    if (!user.isMadeUp) challenges[user.id] = challenge;
    return {{"ChallengeName", "PASSWORD_VERIFIER"},
            {"ChallengeParameters",
             {{"USERNAME", user.id},
              {"USER_ID_FOR_SRP", user.id},
              {"SALT", user.salt},
              {"SRP_B", server.publicValue},
              {"SECRET_BLOCK", challenge.secretBlock}}}};
}

Json UserPoolService::RespondToAuthChallenge(Json& request) {
    const Json& responses = request["ChallengeResponses"];
    const auto user = accounts.Find(TextAt(responses, "USERNAME"));
    // StartChallenge hands out the id of a made-up user as USERNAME, and a client sends it back
    // here. Failures for an unknown account are thus counted under the name that StartChallenge
    // checks.
    const std::string name = user ? user->id : TextAt(responses, "USERNAME");
    guessing.Check(name, client);
    // Taking the challenge out of the map makes it good for one answer, right or wrong; another
    // try needs a new InitiateAuth. An unknown user gets an empty node, which fails the test
    // below.
    const auto challenge = user ? challenges.extract(user->id) : decltype(challenges)::node_type();
    const bool isProved = challenge && Crypto::AreEqual(Srp::Claim(challenge.mapped().key, user->ForSrp(),
                                                                   challenge.mapped().secretBlock,
                                                                   TextAt(responses, "TIMESTAMP")),
                                                        TextAt(responses, "PASSWORD_CLAIM_SIGNATURE"));
    if (!isProved) {
        guessing.Fail(name, client);
        throw Refusal{400, "NotAuthorizedException"};
    }
    guessing.Succeed(name);
    challengesAsked.Succeed(name);
    // The user is there: without one the node is empty and isProved is false.
    return AuthenticationResult(accounts.SignIn(*user));
}

Json UserPoolService::GetUser(Json& request) {
    const auto user = Require(accounts.FindByToken(Tokens::ACCESS, TextAt(request, "AccessToken")));
    return {{"Username", user.id},
            {"UserAttributes",
             {{{"Name", "sub"}, {"Value", user.id}}, {{"Name", "email"}, {"Value", user.email}}}}};
}

Json UserPoolService::GlobalSignOut(Json& request) {
    // No kind is given, so the user's tokens of all kinds go, the access token of this very call
    // and a pending reset code among them.
    tokens.RevokeAll(Require(accounts.FindByToken(Tokens::ACCESS, TextAt(request, "AccessToken"))).id);
    return Json::object();
}

// A made-up account's code is issued and its letter written, empty, as a real one's would be; the code
// is never taken.
Json UserPoolService::ForgotPassword(Json& request) {
    const auto user = accounts.FindOrInvent(TextAt(request, "Username"));
    resetCodesAsked.Count(user.id, client);
    const std::string code = SixRandomDigits();
    // Older codes go before the new one is issued, so one code at most is valid for a user. In the
    // other order the new code would be deleted with them.
    tokens.RevokeAll(user.id, Tokens::RESET_CODE);
    // The user id is part of the token, so the same six digits drawn for two users are still two
    // different tokens.
    tokens.Issue(Tokens::RESET_CODE, user.id + code, user.id);
    wrongResetCodes.erase(user.id);
    const std::string letter = fmt::format("{} To {}: your Kuvo reset code is {}\n",
                                           DateTime::SystemNow().FormatLocal("%F %R"), user.email, code);
    // The outbox is read whole and written back with the letter at its end; if the read yields
    // nothing, the letter starts a new text.
    Files::WriteAtomically(outbox, Files::Read(outbox).value_or("") + (user.isMadeUp ? "" : letter),
                           Files::Access::OwnerOnly);
    return Json::object();
}

Json UserPoolService::ConfirmForgotPassword(Json& request) {
    const auto user = accounts.FindOrInvent(TextAt(request, "Username"));
    guessing.Check(user.id, client);
    const auto owner = tokens.OwnerOf(Tokens::RESET_CODE, user.id + TextAt(request, "ConfirmationCode"));
    // An unknown or expired code leaves owner without a value, which is unequal to any id and so
    // is refused here too.
    if (user.isMadeUp || owner != user.id) {
        guessing.Fail(user.id, client);
        // The count goes up before it is compared: wrong codes one to four leave the reset code
        // valid, and the fifth revokes it. From then on even the right digits fail, until
        // ForgotPassword issues a new code and clears the count.
        if (!user.isMadeUp && ++wrongResetCodes[user.id] >= MAX_WRONG_RESET_CODES)
            tokens.RevokeAll(user.id, Tokens::RESET_CODE);
        throw Refusal{400, "CodeMismatchException"};
    }
    guessing.Succeed(user.id);
    accounts.SetPassword(user, TextAt(request, "Password"));
    // A challenge still waiting holds a key computed from the old password's verifier. Dropping it
    // keeps a sign-in begun before the reset from being finished with the old password.
    challenges.erase(user.id);
    return Json::object();
}

}  // namespace StandIn
