// AWSAuthenticator's calls to the user pool.

#include "cloud/account/AWSAuthenticator.h"
#include "platform/Encoding.h"
#include "platform/Platform.h"

namespace Kuvo::AWS {
namespace {

constexpr const char* NOT_AUTHORIZED = "NotAuthorizedException";
constexpr const char* INVALID_PASSWORD = "InvalidPasswordException";

// Empty for an exception that is not a CloudError, such as the one thrown when the pool names no
// user.
std::string KindOf(const std::exception& error) {
    const auto* refusal = dynamic_cast<const CloudError*>(&error);
    return refusal ? refusal->kind : std::string();
}

// Logs a failed operation and picks its message by the kind of refusal.
AWSServiceCallResult Failure(std::string_view operation, const std::exception& error,
                             const Fields& messageByKind, const std::string& otherwise) {
    Log::Error("{}{} failed, exception: {}", AWSAuthenticator::LOGGER_PREFIX, operation, error.what());
    // In Login, the kind NotAuthorizedException gives "ProfileLoginErrorInvalid", while a kind
    // missing from the table, or an empty one, gives "ProfileLoginErrorGeneral".
    const std::string message = FieldValue(messageByKind, KindOf(error));
    return {.messageCode = message.empty() ? otherwise : message};
}

AWSServiceCallResult Success(std::string_view line) {
    Log::Info("{}{}", AWSAuthenticator::LOGGER_PREFIX, line);
    return {.success = true};
}

}  // namespace

// Nothing is kept until sign-in, attributes and key store have all succeeded, so a failure at one
// of these steps leaves the earlier session as it was and only returns a message key.
Task<AWSServiceCallResult> AWSAuthenticator::Login(std::string email, std::string password) {
    Log::Info("{}Doing email/password login.", LOGGER_PREFIX);
    try {
        UserSessionCache session =
            co_await SetUserDataFromProvider(co_await UserPool::SignIn(email, password));
        // The session file is stored encrypted, so the key store is opened before KeepSession
        // writes it.
        co_await Platform::Current().keyStore.Unlock();
        KeepSession(std::move(session));
    } catch (const std::exception& error) {
        co_return Failure("Login", error,
                          {{NOT_AUTHORIZED, "ProfileLoginErrorInvalid"},
                           {"UserNotConfirmedException", "ProfileLoginErrorNotConfirmed"}},
                          "ProfileLoginErrorGeneral");
    }
    const AWSServiceCallResult result = Success("Login successful.");
    // GetIdToken prefers the guest id to an id token. It is emptied before the event, so that
    // listeners calling the backend already do so as the user.
    anonIdentityId.clear();
    loginSuccessEvent.Raise();
    co_return result;
}

Task<AWSServiceCallResult> AWSAuthenticator::Signup(std::string email, std::string password) {
    // The address is the grown-up's own, and no more the log's business than a child's name.
    Log::Info("{}SignUpRequest", LOGGER_PREFIX);
    // The trimmed address serves as both the user name and the e-mail attribute, so the two cannot
    // differ. The password goes out as typed.
    const std::string address(Encoding::Trim(email));
    try {
        // Creates the account only: no session is kept and no login event raised, so the user
        // still has to go through Login.
        co_await UserPool::SignUp(address, password, {{"email", address}});
        co_return Success("Sign up successful.");
    } catch (const std::exception& error) {
        co_return Failure("Sign up", error,
                          {{"InvalidParameterException", "ProfileSignupErrorInvalidEmail"},
                           {INVALID_PASSWORD, "ProfileSignupErrorInvalidPassword"},
                           {"UsernameExistsException", "ProfileSignupErrorUserExists"}},
                          "ProfileSignupErrorGeneral");
    }
}

Task<AWSServiceCallResult> AWSAuthenticator::ForgotPassword(std::string username) {
    // In guest mode nothing is sent, and the result is a failure without a message key.
    if (useAnonymousAuthentication) co_return {};
    try {
        co_await UserPool::ForgotPassword(username);
        co_return Success("Forgot password successful");
    } catch (const std::exception& error) {
        co_return Failure("Forgot password", error, {}, "ProfileResetPasswordErrorCodeGeneral");
    }
}

Task<AWSServiceCallResult> AWSAuthenticator::ResetPassword(std::string username, std::string newPassword,
                                                           std::string code) {
    if (useAnonymousAuthentication) co_return {};
    Log::Info("{}Sending reset password request", LOGGER_PREFIX);
    try {
        // The code comes before the new password here, the reverse of this method's own
        // parameters. All are strings, so the compiler would not notice a swap.
        co_await UserPool::ConfirmForgotPassword(username, code, newPassword);
        co_return Success("Reset password successful.");
    } catch (const std::exception& error) {
        co_return Failure("Reset password", error,
                          {{"CodeMismatchException", "ProfileResetPasswordErrorInvalidCode"},
                           {INVALID_PASSWORD, "ProfileErrorPasswordFormat"}},
                          "ProfileResetPasswordErrorResetGaneral");
    }
}

Task<bool> AWSAuthenticator::RefreshSession(UserSessionCache saved) {
    // If the count is 3 here and a sign-out during a wait makes it 4, the outcome of this refresh
    // is dropped, whether it is new tokens or a refusal.
    const int changesBefore = sessionChanges;
    try {
        UserPool::Tokens tokens = co_await UserPool::Refresh(saved.refreshToken);
        Log::Info("{}User refresh token successfully updated!", LOGGER_PREFIX);
        // A reply may bring no new refresh token. The old one is then carried over, or the saved
        // session could not be renewed next time.
        if (tokens.refreshToken.empty()) tokens.refreshToken = saved.refreshToken;
        UserSessionCache session = co_await SetUserDataFromProvider(tokens);
        // Checked after the last wait and right before keeping, so no other change can slip in
        // between.
        if (sessionChanges != changesBefore) co_return false;
        KeepSession(std::move(session));
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("{}Refresh session failed, exception: {}", LOGGER_PREFIX, error.what());
        // Only a refusal of the token or the user ends the session. Other failures, such as a lost
        // connection, keep the saved tokens for a later try.
        const bool isRejected = KindOf(error) == NOT_AUTHORIZED || KindOf(error) == "UserNotFoundException";
        if (isRejected && sessionChanges == changesBefore) ClearUserSessionData();
        co_return false;
    }
}

// Builds a session from the tokens and the user's attributes without storing it; Login and
// RefreshSession decide whether to keep it. The constructor used here marks it as an e-mail and
// password session.
Task<UserSessionCache> AWSAuthenticator::SetUserDataFromProvider(UserPool::Tokens tokens) {
    const Fields attributes = co_await UserPool::GetUserAttributes(tokens.accessToken);
    UserSessionCache session(tokens.idToken, tokens.accessToken, tokens.refreshToken);
    session.userId = FieldValue(attributes, "sub");
    session.userEmail = FieldValue(attributes, "email");
    // IsLoggedIn and SignedInUser go by the user id, so a session without one must not be kept.
    if (session.userId.empty()) throw std::runtime_error("The user pool named no user");
    co_return session;
}

// Tokens that were not issued in this run have probably expired, so nothing is sent for them.
Task<bool> AWSAuthenticator::GlobalSignOut() {
    try {
        // The credentials exist only if KeepSession took an e-mail and password session in this
        // run. Without them the sign-out counts as successful.
        if (identityCredentials) co_await UserPool::GlobalSignOut(GetAccessToken());
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("{}Global sign out failed, exception: {}", LOGGER_PREFIX, error.what());
        co_return false;
    }
}

}  // namespace Kuvo::AWS
