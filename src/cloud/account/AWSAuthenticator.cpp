/*
 * Restores a saved sign-in or obtains the guest id, and holds the session that the calls in
 * AccountCalls.cpp and HostedLogin.cpp win. Init picks the mode and starts a refresh. A refresh
 * that fails raises an event and may start a routine that waits for the network and then tries
 * again. A session that is won or cleared passes through KeepSession, which brings memory, the
 * shared SignedInUser, the pool credentials and the saved file into line. The getters read the
 * saved file only while no id token is in memory.
 */
#include "cloud/account/AWSAuthenticator.h"

#include "cloud/account/SignedInUser.h"
#include "framework/utils/FileManager.h"
#include "framework/utils/SaveDataManager.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace Kuvo::AWS {
namespace {

constexpr float INTERNET_CHECK_INTERVAL = 5;

bool HasSessionFile() {
    return Utils::FileManager::DoesFileExist(UserSessionCache().FileNameToUseForData());
}

}  // namespace

void AWSAuthenticator::Init(bool isAnonymousAuth) {
    // Fixed here for IsLoggedIn; a later SetUseAnonymousAuthentication does not change it.
    hasAccounts = !isAnonymousAuth;
    SetUseAnonymousAuthentication(isAnonymousAuth);
    TryRefreshAuth();
}

void AWSAuthenticator::SetUseAnonymousAuthentication(bool isAnonymousAuth) {
    useAnonymousAuthentication = isAnonymousAuth;
    Log::Info("{}Setting use anonymous authentication to {}", LOGGER_PREFIX,
              isAnonymousAuth ? "True" : "False");
}

Task<> AWSAuthenticator::TryRefreshAuth() {
    const bool isGuest = useAnonymousAuthentication;
    const bool succeeded = isGuest ? (co_await AnonymousAuth()).success : co_await RefreshAuth();
    if (succeeded) {
        // Lets the next failure start a new network check.
        hasCheckedInternet = false;
        if (!isGuest) loginSuccessEvent.Raise();
        co_return;
    }
    refreshFailEvent.Raise();
    // Only the first failure after a success starts the routine. When its own retry fails, the
    // flag is already set, so a service that refuses while the network is up is not asked in an
    // endless loop.
    if (!std::exchange(hasCheckedInternet, true)) StartRoutine(CheckInternetConnection());
}

Task<AWSServiceCallResult> AWSAuthenticator::AnonymousAuth() {
    Log::Info("{}Doing anonymous auth.", LOGGER_PREFIX);
    try {
        IdentityCredentials guest(Platform::Current().cloud.identityPoolId);
        anonIdentityId = co_await guest.GetIdentityId();
    } catch (const std::exception& error) {
        Log::Error("{}Anonymous auth failed, exception: {}", LOGGER_PREFIX, error.what());
        co_return {};
    }
    Log::Info("{}Anonymous auth success", LOGGER_PREFIX);
    co_return {.success = true};
}

Task<bool> AWSAuthenticator::RefreshAuth() {
    // Must come before the load, which sets an unreadable file aside once the key store is
    // unlocked.
    if (HasSessionFile()) co_await Platform::Current().keyStore.Unlock();
    const UserSessionCache saved = LoadSavedSession();
    const bool isInApp = saved.type == AWSAuthenticationType::IN_APP_EMAIL_PASSWORD;
    Log::Info("{}RefreshSession for {} login", LOGGER_PREFIX, isInApp ? "in app" : "browser oauth");
    // Noted for CheckInternetConnection, which retries only if there is a token to renew or a
    // guest to find.
    hasRefreshToken = !saved.refreshToken.empty();
    if (!hasRefreshToken) co_return false;
    co_return co_await (isInApp ? RefreshSession(saved) : CallRefreshTokenEndpoint(saved));
}

Routine AWSAuthenticator::CheckInternetConnection() {
    Platform& platform = Platform::Current();
    while (true) {
        Log::Info("{}Checking for internet connection...", LOGGER_PREFIX);
        if ((co_await platform.http.Send({.url = platform.cloud.probeUrl})).Succeeded()) break;
        Log::Info("{}Internet connection not present.", LOGGER_PREFIX);
        co_await Seconds{INTERNET_CHECK_INTERVAL};
    }
    Log::Info("{}Internet connection present. Refreshing auth.", LOGGER_PREFIX);
    // A guest that could not be found offline is asked for again, as a saved sign-in is renewed.
    if (hasRefreshToken || useAnonymousAuthentication) TryRefreshAuth();
}

Task<bool> AWSAuthenticator::SignOut() {
    // Read before the session is cleared, since clearing sets the type back to OAUTH_BROWSER.
    const bool isInApp = GetAuthenticationType() == AWSAuthenticationType::IN_APP_EMAIL_PASSWORD;
    // Has to start before the clearing below: RevokeRefreshToken takes its token from the saved
    // file and GlobalSignOut from memory, both ahead of their first wait.
    const Task<bool> request = isInApp ? GlobalSignOut() : RevokeRefreshToken();
    ClearUserSessionData();  // At once, so that closing the app during a slow reply still signs out.
    const bool succeeded = co_await request;
    Log::Info("{}user logged out {}", LOGGER_PREFIX, succeeded ? "True" : "False");
    co_return succeeded;
}

bool AWSAuthenticator::IsLoggedIn() const {
    // Looks at memory alone, so a saved session counts only after a refresh, a sign-in or a getter
    // has brought it in.
    return !(hasAccounts ? latestUserSessionCache.userId : anonIdentityId).empty();
}

bool AWSAuthenticator::IsAnonymous() const {
    return latestUserSessionCache.idToken.empty() && !anonIdentityId.empty();
}

std::string AWSAuthenticator::GetIdToken() {
    return anonIdentityId.empty() ? UpdateLatesUserSessionCache().idToken : anonIdentityId;
}

const UserSessionCache& AWSAuthenticator::UpdateLatesUserSessionCache() {
    if (latestUserSessionCache.idToken.empty()) latestUserSessionCache = LoadSavedSession();
    return latestUserSessionCache;
}

// A file that the unlocked key store cannot open is set aside, so that the sign-out it means is told once.
// What the reader says of it stays out of the log, as it may quote a token.
UserSessionCache AWSAuthenticator::LoadSavedSession() {
    UserSessionCache saved;
    if (!HasSessionFile()) return saved;
    try {
        // A load that returns false while the key store is locked leaves the file in place, as it
        // may open later. False with the store unlocked, or an exception, goes on to set the file
        // aside.
        if (Utils::SaveDataManager::LoadJsonData(saved) || !Platform::Current().keyStore.IsUnlocked())
            return saved;
    } catch (const std::exception&) {
    }
    Log::Error("{}The saved session is damaged or too large and was set aside; nobody is signed in.",
               LOGGER_PREFIX);
    Files::SetAside(Utils::FileManager::FullPath(saved.FileNameToUseForData()));
    // A fresh session, as the failed read may have filled part of the other one.
    return {};
}

void AWSAuthenticator::KeepSession(UserSessionCache session) {
    // A refresh compares this count before and after its wait, so it must grow with each change,
    // clearing included.
    ++sessionChanges;
    latestUserSessionCache = std::move(session);
    SignedInUser::Current().idToken =
        latestUserSessionCache.userId.empty() ? std::string() : latestUserSessionCache.idToken;
    const bool isInApp = latestUserSessionCache.type == AWSAuthenticationType::IN_APP_EMAIL_PASSWORD;
    // Only a sign-in with e-mail and password gets pool credentials; a browser session or an empty
    // one drops those held before.
    identityCredentials = isInApp
                              ? std::make_shared<IdentityCredentials>(
                                    Platform::Current().cloud.identityPoolId, latestUserSessionCache.idToken)
                              : nullptr;
    Utils::SaveDataManager::SaveJsonData(latestUserSessionCache);
}

void AWSAuthenticator::ClearUserSessionData() {
    // Deleted first: a write that fails must not leave the old tokens behind.
    Utils::FileManager::DeleteFile(latestUserSessionCache.FileNameToUseForData());
    // Saves an empty session, so the next start finds no refresh token and RefreshAuth returns
    // false without calling the service.
    KeepSession({});
}

}  // namespace Kuvo::AWS
