/*
 * Answers two operations: GetId names an identity, and GetCredentialsForIdentity gives keys to the
 * object store for one. Both first look for a signed-in user in the request; without one the
 * caller is a guest, whose identity is itself the token that GetId issues and the second call
 * looks up.
 */
#include "localcloud/IdentityPoolService.h"

#include "platform/Crypto.h"

namespace StandIn {
namespace {

// The user behind the request's login; nothing for a guest.
std::optional<std::string> SignedInUser(Json& request, Tokens& tokens) {
    // A missing "Logins" becomes null here and has nothing to iterate, which means a guest. Only
    // the first login counts, and a bad one is refused, not taken for a guest.
    for (const Json& idToken : request["Logins"]) {
        const auto user = tokens.OwnerOf(Tokens::ID, idToken.get<std::string>());
        if (!user) throw Refusal{400, "NotAuthorizedException"};
        return user;
    }
    return std::nullopt;
}

Json IssueCredentials(const std::string& owner, Tokens& tokens) {
    const std::string session =
        tokens.Issue(Tokens::STORE_SESSION, Crypto::RandomHex(Crypto::KEY_SIZE), owner);
    return {{"AccessKeyId", "LOCAL" + Crypto::RandomHex(8)},
            {"SecretKey", tokens.SecretKeyOf(session)},
            {"SessionToken", session},
            {"Expiration", tokens.Now() + Tokens::STORE_SESSION.lifeSeconds}};
}

}  // namespace

HttpResponse HandleIdentityPool(const Call& call, Tokens& tokens, Throttle& guests) {
    Json request = call.Body();
    const auto user = SignedInUser(request, tokens);
    if (call.Action() == "GetId") {
        // A user gets the same identity each time, a guest a new one.
        const std::string identity = "local:" + user.value_or(Crypto::RandomUuid());
        if (!user) {
            // Counted first, so that a refusal here leaves no token behind.
            guests.Count(call.request.peer);
            tokens.Issue(Tokens::GUEST, identity, Crypto::RandomUuid());
        }
        return JsonReply({{"IdentityId", identity}});
    }
    if (call.Action() != "GetCredentialsForIdentity") throw Refusal{400, "UnknownOperationException"};
    const std::string identity = TextAt(request, "IdentityId");
    // For a signed-in user the login decides, and the identity is only echoed.
    const auto owner = user ? user : tokens.OwnerOf(Tokens::GUEST, identity);
    if (!owner) throw Refusal{400, "ResourceNotFoundException"};
    return JsonReply({{"IdentityId", identity}, {"Credentials", IssueCredentials(*owner, tokens)}});
}

}  // namespace StandIn
