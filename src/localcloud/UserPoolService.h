#pragma once

#include <map>

#include "localcloud/Accounts.h"
#include "localcloud/Call.h"

namespace StandIn {

// Sign-up, sign-in and password reset. It sends no mail: reset codes go to the outbox file.
class UserPoolService {
public:
    UserPoolService(Accounts& accounts, Tokens& tokens, std::filesystem::path outbox)
        : accounts(accounts), tokens(tokens), outbox(std::move(outbox)) {}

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
    std::filesystem::path outbox;
    std::map<std::string, Challenge> challenges;  // By user id.
    std::map<std::string, int> wrongResetCodes;   // By user id.
};

}  // namespace StandIn
