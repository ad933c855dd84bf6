#pragma once

#include <optional>

#include "cloud/account/AWSServiceCallResult.h"
#include "cloud/account/UserSessionCache.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "platform/IdentityCredentials.h"
#include "platform/UserPool.h"

class LoginPageServer;

namespace Kuvo::AWS {

// Knows who the app is to the cloud: a signed-in grown-up, or in guest mode the device's guest. No
// operation throws, and no log line holds a password, a code, a token or the guest's id.
class AWSAuthenticator final : public Component {
public:
    static constexpr std::string_view LOGGER_PREFIX = "AWS AuthenticationManager ";

    Event<> loginSuccessEvent;  // Also for a restored sign-in, but not for a guest.
    Event<> refreshFailEvent;

    // Chooses the edition's mode, and restores the saved sign-in or finds the guest.
    void Init(bool isAnonymousAuth);
    void SetUseAnonymousAuthentication(bool isAnonymousAuth);
    bool UseAnonymousAuthentication() const { return useAnonymousAuthentication; }
    Task<> TryRefreshAuth();

    bool IsLoggedIn() const;
    bool IsAnonymous() const;
    // What the backend takes as "Authorization": the guest's id, else the id token, else nothing.
    std::string GetIdToken();
    std::string GetAccessToken() { return UpdateLatesUserSessionCache().accessToken; }
    std::string GetUsersId() { return UpdateLatesUserSessionCache().userId; }
    std::string GetUsersEmail() { return UpdateLatesUserSessionCache().userEmail; }
    AWSAuthenticationType GetAuthenticationType() { return UpdateLatesUserSessionCache().type; }
    // Null unless a user has signed in with e-mail and password in this run.
    std::shared_ptr<IdentityCredentials> GetCredentials() const { return identityCredentials; }

    // With e-mail and password: AccountCalls.cpp.
    Task<AWSServiceCallResult> Login(std::string email, std::string password);
    Task<AWSServiceCallResult> Signup(std::string email, std::string password);
    Task<AWSServiceCallResult> ForgotPassword(std::string username);
    Task<AWSServiceCallResult> ResetPassword(std::string username, std::string newPassword, std::string code);

    // In the browser: HostedLogin.cpp. Each address begins a login, and ends the one before.
    std::string GetLoginUrl();
    // Takes only a link to the redirect address that answers the login begun last, in any run.
    Task<bool> ExchangeAuthCodeForAccessToken(std::string rawUrlWithGrantCode);

    // Forgets the session whatever the service answers.
    Task<bool> SignOut();

    // The device's guest identity, from the identity pool.
    Task<AWSServiceCallResult> AnonymousAuth();
    // Trades the code of a hosted login for a session, and keeps it.
    Task<bool> CallCodeExchangeEndpoint(std::string grantCode);

private:
    Task<bool> RefreshAuth();
    Routine CheckInternetConnection();
    const UserSessionCache& UpdateLatesUserSessionCache();
    static UserSessionCache LoadSavedSession();
    void KeepSession(UserSessionCache session);
    void ClearUserSessionData();

    Task<bool> RefreshSession(UserSessionCache saved);
    Task<UserSessionCache> SetUserDataFromProvider(UserPool::Tokens tokens);
    Task<bool> GlobalSignOut();

    Task<bool> CallRefreshTokenEndpoint(UserSessionCache saved);
    Task<bool> RevokeRefreshToken();
    std::string OpenLoginPage();
    void CloseLoginPage();

    UserSessionCache latestUserSessionCache;
    // Counts the changes of session, so that a late refresh cannot undo a sign-in or a sign-out.
    int sessionChanges = 0;
    std::shared_ptr<IdentityCredentials> identityCredentials;
    std::string anonIdentityId;
    bool hasAccounts = false;
    bool useAnonymousAuthentication = false;
    bool hasRefreshToken = false;
    bool hasCheckedInternet = false;
    std::shared_ptr<LoginPageServer> loginPage;
    RoutineHandle loginPageTimeout;
};

}  // namespace Kuvo::AWS
