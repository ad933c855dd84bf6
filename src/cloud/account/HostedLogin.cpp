// AWSAuthenticator's sign-in through the browser: OAuth 2 with an authorization code.

#include "cloud/AWSJsonUtils.h"
#include "cloud/account/AWSAuthenticator.h"
#include "framework/utils/StringExtensions.h"
#include "platform/Crypto.h"
#include "platform/LoginPageServer.h"
#include "platform/Platform.h"

namespace Kuvo::AWS {
namespace {

constexpr const char* TokenEndpointPath = "/oauth2/token";
constexpr const char* RevokeEndpointPath = "/oauth2/revoke";
constexpr const char* AuthCodeGrantType = "authorization_code";
constexpr const char* RefreshTokenGrantType = "refresh_token";

// Holds the hash of the open login's `state`.
constexpr const char* LOGIN_STATE_KEY = "HostedLoginState";
// Counted in bytes; in hex, at two digits each, the state is 32 characters long.
constexpr size_t STATE_BYTES = 16;
constexpr float LOGIN_PAGE_SECONDS = 10 * 60;

const CloudSettings& Settings() {
    return Platform::Current().cloud;
}

// The path is appended as it is and brings its own leading slash.
Task<HttpResponse> Post(const char* path, const Fields& form) {
    return Platform::Current().http.Send(HttpRequest::FormPost(Settings().authBaseUrl + path, form));
}

// True only if the link has the origin of the redirect address and its state hashes to the stored
// value. The hash lies in the preferences, so a link can still be matched after the app has
// restarted.
bool AnswersOpenLogin(const Url& link) {
    const auto redirect = Url::Parse(Settings().redirectUrl);
    const std::string state = FieldValue(Url::DecodeForm(link.query), "state");
    return redirect && link.Origin() == redirect->Origin() &&
           Crypto::AreEqual(Crypto::Sha256Hex(state), Prefs().GetString(LOGIN_STATE_KEY));
}

// Nothing, after logging why, when the call failed or its reply names no user.
std::optional<UserSessionCache> ReadSession(const HttpResponse& response, std::string_view call) {
    try {
        // Thrown inside the try so that a failed call and an unreadable reply share one log line
        // and one result.
        if (!response.Succeeded()) throw std::runtime_error(response.DescribeFailure());
        const auto reply = AWSJsonUtils::FromJson<BADAuthenticationResultType>(response.body);
        const TokenPayload payload = AuthUtilities::GetPayloadFromIdToken(reply.id_token);
        Log::Info("{}Success, {} complete!", AWSAuthenticator::LOGGER_PREFIX, call);
        // This constructor leaves the type at OAUTH_BROWSER, by which RefreshAuth later picks the
        // token endpoint and SignOut the revoke call.
        return UserSessionCache(reply, payload.sub, payload.email);
    } catch (const std::exception& error) {
        Log::Error("{}{} failed: {}", AWSAuthenticator::LOGGER_PREFIX, call, error.what());
        return std::nullopt;
    }
}

}  // namespace

std::string AWSAuthenticator::GetLoginUrl() {
    const std::string state = Crypto::RandomHex(STATE_BYTES);
    // Replaces the hash of the login before, whose link will no longer match.
    Prefs().SetString(LOGIN_STATE_KEY, Crypto::Sha256Hex(state));
    const std::string url = fmt::format("{}/login?response_type=code&client_id={}&redirect_uri={}",
                                        OpenLoginPage(), Settings().appClientId, Settings().redirectUrl);
    // Logged before the state is added, which keeps the state out of the log.
    Log::Info("{}login url {}", LOGGER_PREFIX, url);
    return url + "&state=" + state;
}

// Prepares the way back from the browser, and answers the login page's base address.
std::string AWSAuthenticator::OpenLoginPage() {
    Platform& platform = Platform::Current();
    // With the configured login address, the answer comes back as a link, so its scheme is
    // registered to reach this app. Otherwise the page served below takes the place of that
    // address.
    if (!CloudSettings::IsStandIn(Settings().authBaseUrl)) {
        platform.desktop->RegisterLinkScheme(Url::Parse(Settings().redirectUrl).value().scheme);
        return Settings().authBaseUrl;
    }
    if (!loginPage) loginPage = platform.serveLoginPage();
    // A page already open is reused and its ten minutes start again; the old timer would close it
    // in the middle of the new login.
    loginPageTimeout.Stop();
    loginPageTimeout = After(LOGIN_PAGE_SECONDS, [this] { CloseLoginPage(); });
    return loginPage->BaseUrl();
}

// Moving the pointer out leaves loginPage null at once, so the next login serves a new page, and a
// second close, say by the timer after a finished login, has nothing left to close.
void AWSAuthenticator::CloseLoginPage() {
    // Closing waits for the browser's idle connections, which a frame must not.
    PostToWorker([page = std::move(loginPage)]() mutable { page.reset(); });
}

Task<bool> AWSAuthenticator::ExchangeAuthCodeForAccessToken(std::string rawUrlWithGrantCode) {
    // A link that cannot be parsed becomes an empty Url, holds no code and is turned away below.
    const Url link = Url::Parse(rawUrlWithGrantCode).value_or(Url{});
    const std::string code = Utils::StringExtensions::removeAllNonAlphanumericCharsExceptDashes(
        FieldValue(Url::DecodeForm(link.query), "code"));
    if (code.empty()) {
        Log::Error("{}Grant code not found in url.", LOGGER_PREFIX);
        co_return false;
    }
    // Checked before the code is sent anywhere. A link that fails leaves the stored hash alone, so
    // the right one can still follow.
    if (!AnswersOpenLogin(link)) {
        Log::Error("{}The link answers no login that this app began.", LOGGER_PREFIX);
        co_return false;
    }
    co_return co_await CallCodeExchangeEndpoint(code);
}

Task<bool> AWSAuthenticator::CallCodeExchangeEndpoint(std::string grantCode) {
    if (useAnonymousAuthentication) co_return false;
    Log::Info("{}Exchanching grant code for browser login.", LOGGER_PREFIX);
    // OAuth 2 wants the same redirect address here as in the login address, so both take it from
    // the settings.
    const Fields form{{"grant_type", AuthCodeGrantType},
                      {"client_id", Settings().appClientId},
                      {"code", grantCode},
                      {"redirect_uri", Settings().redirectUrl}};
    const auto session = ReadSession(co_await Post(TokenEndpointPath, form), "Code exchange");
    if (!session) co_return false;
    // Only a successful exchange uses up the state, after which the same link is refused. After a
    // failed one the login stays open.
    Prefs().DeleteKey(LOGIN_STATE_KEY);
    CloseLoginPage();
    co_await Platform::Current().keyStore.Unlock();
    KeepSession(*session);
    loginSuccessEvent.Raise();
    co_return true;
}

Task<bool> AWSAuthenticator::CallRefreshTokenEndpoint(UserSessionCache saved) {
    const int changesBefore = sessionChanges;
    const Fields form{{"grant_type", RefreshTokenGrantType},
                      {"client_id", Settings().appClientId},
                      {"refresh_token", saved.refreshToken}};
    const HttpResponse response = co_await Post(TokenEndpointPath, form);
    // Comes before the reply is read, so a late answer can neither replace nor clear a session
    // that has changed meanwhile.
    if (sessionChanges != changesBefore) co_return false;
    auto session = ReadSession(response, "Refresh token call");
    if (session) {
        // The refresh token sent is kept, whatever the reply says about one.
        session->refreshToken = saved.refreshToken;
        KeepSession(*session);
    } else if (response.status >= 400 && response.status < 500) {  // Refused, not merely unanswered.
        // A status of 400 signs the user out, while 503, or a good status with an unreadable
        // reply, leaves the saved tokens for another try.
        ClearUserSessionData();
    }
    co_return session.has_value();
}

Task<bool> AWSAuthenticator::RevokeRefreshToken() {
    // Read from the file before the first wait, because SignOut deletes that file as soon as this
    // call is under way.
    const std::string token = LoadSavedSession().refreshToken;
    // Nothing is sent and the result is false, yet SignOut has still forgotten the session.
    if (useAnonymousAuthentication || token.empty()) co_return false;
    const Fields form{{"client_id", Settings().appClientId}, {"token", token}};
    const HttpResponse response = co_await Post(RevokeEndpointPath, form);
    if (response.Succeeded()) {
        Log::Info("{}Success, Revoke token call complete!", LOGGER_PREFIX);
    } else {
        Log::Error("{}Revoke token call failed: {}", LOGGER_PREFIX, response.DescribeFailure());
    }
    co_return response.Succeeded();
}

}  // namespace Kuvo::AWS
