#pragma once

#include <map>

#include "localcloud/Accounts.h"
#include "localcloud/Call.h"
#include "localcloud/Throttle.h"

namespace StandIn {

// Sign-up, sign-in and password reset. It sends no mail: reset codes go to the outbox file. Wrong
// passwords and codes slow down further tries, as do many challenges or reset codes asked for, and an
// unknown account is answered as a known one would be, in the same steps, up to the proof that fails.
class UserPoolService {
public:
    UserPoolService(Accounts& accounts, Tokens& tokens, Guessing& guessing, std::filesystem::path outbox)
        : accounts(accounts),
          tokens(tokens),
          guessing(guessing),
          outbox(std::move(outbox)),
          challengesAsked([tokens = &tokens] { return tokens->Now(); }),
          resetCodesAsked([tokens = &tokens] { return tokens->Now(); }) {}

    HttpResponse Handle(const Call& call);

private:
    struct Challenge {
        std::string secretBlock;
        std::string key;
    };

    Json SignUp(Json& request);
    Json InitiateAuth(Json& request);
    Json StartChallenge(const Json& parameters);
    Json RespondToAuthChallenge(Json& request);
    Json GetUser(Json& request);
    Json GlobalSignOut(Json& request);
    Json ForgotPassword(Json& request);
    Json ConfirmForgotPassword(Json& request);

    Accounts& accounts;
    Tokens& tokens;
    Guessing& guessing;
    std::filesystem::path outbox;
    Guessing challengesAsked;
    Guessing resetCodesAsked;
    std::string client;                           // Of the call being answered.
    std::map<std::string, Challenge> challenges;  // By user id.
    std::map<std::string, int> wrongResetCodes;   // By user id.
};

}  // namespace StandIn
