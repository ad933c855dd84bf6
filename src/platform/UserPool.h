#pragma once

#include "engine/core/Task.h"
#include "platform/CloudError.h"

// The client of the configured user pool. Every call throws CloudError when it fails.
namespace UserPool {

struct Tokens {
    std::string idToken;
    std::string accessToken;
    std::string refreshToken;  // Empty when a refresh issued no new one.
};

// By secure remote password. A further challenge in place of tokens is a failure.
Task<Tokens> SignIn(std::string userName, std::string password);
Task<Tokens> Refresh(std::string refreshToken);
Task<Fields> GetUserAttributes(std::string accessToken);
Task<> SignUp(std::string userName, std::string password, Fields attributes);
Task<> ForgotPassword(std::string userName);
Task<> ConfirmForgotPassword(std::string userName, std::string code, std::string newPassword);
Task<> GlobalSignOut(std::string accessToken);

}  // namespace UserPool
