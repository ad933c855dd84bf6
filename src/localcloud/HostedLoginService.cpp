/*
 * Serves a login page and the OAuth 2 calls that follow it. Login checks that the page was opened
 * by the app, shows the form, and on a POST creates an account or signs in; Grant then redirects
 * the browser to the app with a code. Token trades that code, or a refresh token, for a session.
 * The code is all that links the browser's half to the app's half.
 */
#include "localcloud/HostedLoginService.h"

#include <fmt/format.h>

#include "platform/CloudSettings.h"
#include "platform/Crypto.h"

namespace StandIn {
namespace {

constexpr std::string_view PAGE_HEAD = R"(<!doctype html><html lang="en"><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>Kuvo</title><style>
body { background: #BFE6FF; color: #2B2D52; font: 20px Andika, sans-serif; text-align: center }
main { background: #FFF6E0; border-radius: 28px; max-width: 22em; margin: 10vh auto; padding: 1em 2em 2em }
input, button { box-sizing: border-box; width: 100%; margin-top: .7em; padding: .6em; font: inherit;
                color: inherit; background: white; border: 0; border-radius: 16px }
button { font-weight: bold; box-shadow: 0 5px #0002; cursor: pointer }
button:first-of-type { background: #FFC533 }
</style><main><h1>Kuvo</h1>)";

constexpr std::string_view LOGIN_FORM = R"(<form method="post">
<input name="email" type="email" placeholder="E-mail" aria-label="E-mail" required autofocus>
<input name="password" type="password" placeholder="Password" aria-label="Password" minlength="8" required>
<button>Sign in</button><button name="create" value="yes">Create an account</button></form>)";

HttpResponse Page(int status, std::string_view message, std::string_view form = {}) {
    // Nothing is escaped here, so the message and the form must be fixed texts and never something
    // that a user typed.
    return Reply(status, "text/html; charset=utf-8",
                 fmt::format("{}<p>{}</p>{}</main>", PAGE_HEAD, message, form));
}

HttpResponse OAuthError(const char* error) {
    return JsonReply({{"error", error}}, 400);
}

HttpResponse TokenReply(const Accounts::Session& session) {
    Json reply{{"id_token", session.idToken},
               {"access_token", session.accessToken},
               {"token_type", "Bearer"},
               {"expires_in", Tokens::ACCESS.lifeSeconds}};
    // OAuth 2 lets a refresh answer without a new refresh token, so a missing one is left out and
    // not sent as an empty text.
    if (!session.refreshToken.empty()) reply["refresh_token"] = session.refreshToken;
    return JsonReply(reply);
}

bool IsFromTheApp(const Fields& fields) {
    return FieldValue(fields, "client_id") == CloudSettings::STAND_IN_CLIENT;
}

}  // namespace

HttpResponse HostedLoginService::Handle(const Call& call) {
    // Comes before the check of the form, because the page is opened with a GET and has its
    // client_id in the query, not in the body.
    if (call.path == "login") return Login(call);
    const Fields form = Url::DecodeForm(call.request.body);
    if (!call.Is("POST") || !IsFromTheApp(form)) return OAuthError("invalid_client");
    if (call.path == "oauth2/token") return Token(form);
    if (call.path != "oauth2/revoke") throw Refusal{404, "NotFound"};
    // The answer does not tell whether the token was known; OAuth 2 revocation counts an unknown
    // one as done.
    tokens.Revoke(FieldValue(form, "token"));
    return {.status = 200};
}

HttpResponse HostedLoginService::SignedInPage() {
    return Page(200, "You are signed in. Close this page and go back to Kuvo.");
}

HttpResponse HostedLoginService::Login(const Call& call) {
    // Answered with a page and not a redirect, so a request with a wrong address is never sent on
    // to it.
    if (!IsFromTheApp(call.query) || FieldValue(call.query, "redirect_uri") != redirectUrl) {
        return Page(400, "Open this page from Kuvo.");
    }
    // The form has no action, so the browser posts it to this same URL, and client_id,
    // redirect_uri and state come back in the query.
    if (!call.Is("POST")) return Page(200, "Your account is kept on this device.", LOGIN_FORM);

    const Fields form = Url::DecodeForm(call.request.body);
    const std::string email = FieldValue(form, "email");
    const std::string password = FieldValue(form, "password");
    // A browser sends the name of the button that was pressed, so "create" is there only for the
    // second one.
    if (FieldValue(form, "create").empty()) return SignIn(call, email, password);
    try {
        return Grant(accounts.Create(email, password), FieldValue(call.query, "state"));
    } catch (const Refusal&) {
        return Page(400, "Use an e-mail that has no account yet, and 8 characters or more.", LOGIN_FORM);
    }
}

HttpResponse HostedLoginService::SignIn(const Call& call, const std::string& email,
                                        const std::string& password) {
    // An unknown e-mail gets a made-up user and so takes the same path, with the same answer, as a
    // wrong password.
    const Accounts::User user = accounts.FindOrInvent(email);
    try {
        // Comes before the password is looked at, so that a blocked guess is not tried.
        guessing.Check(user.id, call.request.peer);
    } catch (const Refusal&) {
        return Page(429, "That was tried too often. Wait a little, then try again.", LOGIN_FORM);
    }
    // The password goes first so that it is checked for a made-up user too. The other order would
    // skip that work, and the quicker answer would show that the e-mail has no account.
    if (!accounts.IsPassword(user, password) || user.isMadeUp) {
        guessing.Fail(user.id, call.request.peer);
        return Page(401, "The e-mail or the password is wrong.", LOGIN_FORM);
    }
    guessing.Succeed(user.id);
    return Grant(user, FieldValue(call.query, "state"));
}

HttpResponse HostedLoginService::Grant(const Accounts::User& user, const std::string& state) {
    const std::string code = tokens.Issue(Tokens::GRANT_CODE, Crypto::RandomUuid(), user.id);
    // The state goes back as it came, for the app to match the answer to its request. redirectUrl
    // must have no query of its own, as the "?" is added here.
    const std::string link = redirectUrl + "?" + Url::EncodeForm({{"code", code}, {"state", state}});
    return {.status = 302, .headers = {{"Location", link}}};
}

HttpResponse HostedLoginService::Token(const Fields& form) {
    const std::string grant = FieldValue(form, "grant_type");
    if (grant == "refresh_token") {
        const std::string token = FieldValue(form, "refresh_token");
        const auto user = accounts.FindByToken(Tokens::REFRESH, token);
        return user ? TokenReply(accounts.Refresh(*user, token)) : OAuthError("invalid_grant");
    }
    if (grant != "authorization_code") return OAuthError("unsupported_grant_type");
    const std::string code = FieldValue(form, "code");
    const auto user = accounts.FindByToken(Tokens::GRANT_CODE, code);
    // A code that comes with the wrong redirect_uri is refused but not used up.
    if (!user || FieldValue(form, "redirect_uri") != redirectUrl) return OAuthError("invalid_grant");
    // Given up before the session is made, so that one code buys one session.
    tokens.Revoke(code);
    return TokenReply(accounts.SignIn(*user));
}

}  // namespace StandIn
