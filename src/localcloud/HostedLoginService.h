#pragma once

#include "localcloud/Accounts.h"
#include "localcloud/Call.h"
#include "localcloud/Throttle.h"

namespace StandIn {

// The login page for the browser, and the OAuth 2 endpoints that trade its codes for tokens.
class HostedLoginService {
public:
    HostedLoginService(Accounts& accounts, Tokens& tokens, Guessing& guessing, std::string redirectUrl)
        : accounts(accounts), tokens(tokens), guessing(guessing), redirectUrl(std::move(redirectUrl)) {}

    HttpResponse Handle(const Call& call);

    // What the browser shows once the app has been told of the sign-in.
    static HttpResponse SignedInPage();

private:
    HttpResponse Login(const Call& call);
    HttpResponse Grant(const Accounts::User& user, const std::string& state);
    HttpResponse Token(const Fields& form);

    HttpResponse SignIn(const Call& call, const std::string& email, const std::string& password);

    Accounts& accounts;
    Tokens& tokens;
    Guessing& guessing;
    std::string redirectUrl;
};

}  // namespace StandIn
