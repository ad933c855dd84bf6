/*
 * Tests sign-up, login, saved sessions and links from the browser against a local cloud, with wire
 * in between to record, replace, hold or cut off the traffic. Account signs up one address before
 * each test, and EitherSignIn repeats a test for the browser and the in-app login. A further Start
 * acts as a restart over the same data folder, so what Saved reads from disk decides what the app
 * remembers. The guest tests at the end use CloudTest directly, without that account.
 */
#include "cloud/CloudTest.h"
#include "framework/utils/SaveDataManager.h"
#include "platform/Encoding.h"

using namespace Kuvo::AWS;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Account : CloudTest {
    void SetUp() override {
        // Has to be set before Start for the setting to be there when the app comes up.
        hasAccounts = true;
        Start();
        // The address goes in with a space on either side while the tests log in with the bare
        // one, so they pass only if the spaces are dropped.
        ASSERT_TRUE(Finish(auth->Signup(fmt::format(" {} ", EMAIL), PASSWORD)).success);
    }

    // Signs in on the login page, as a browser would; answers the link back to the app.
    std::string BrowserLink() {
        // The login page gets the same query as the app's own login URL, which carries the state
        // that the link must bring back.
        const std::string page =
            platform->cloud.authBaseUrl + "/login?" + Url::Parse(auth->GetLoginUrl())->query;
        const auto form = HttpRequest::FormPost(page, {{"email", EMAIL}, {"password", PASSWORD}});
        // The link is the Location of the redirect, which is read here and not followed.
        return HeaderValue(Finish(platform->http.Deliver(form)).headers, "Location");
    }

    void SignIn(AWSAuthenticationType type) {
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(type == AWSAuthenticationType::OAUTH_BROWSER
                        ? Finish(auth->ExchangeAuthCodeForAccessToken(BrowserLink()))
                        : Finish(auth->Login(EMAIL, PASSWORD)).success);
    }

    UserSessionCache Saved() {
        // Read from disk at each call, so it shows what a restart would find and not what auth
        // holds in memory.
        UserSessionCache saved;
        Kuvo::Utils::SaveDataManager::LoadJsonData(saved);
        return saved;
    }
};

struct EitherSignIn : Account, testing::WithParamInterface<AWSAuthenticationType> {};
INSTANTIATE_TEST_SUITE_P(Account, EitherSignIn,
                         testing::Values(AWSAuthenticationType::OAUTH_BROWSER,
                                         AWSAuthenticationType::IN_APP_EMAIL_PASSWORD));

TEST_F(Account, EachRefusalHasItsMessage) {
    EXPECT_EQ(Finish(auth->Signup(EMAIL, PASSWORD)).messageCode, "ProfileSignupErrorUserExists");
    EXPECT_EQ(Finish(auth->Signup("nobody", PASSWORD)).messageCode, "ProfileSignupErrorInvalidEmail");
    EXPECT_EQ(Finish(auth->Signup("a@example.com", "short")).messageCode,
              "ProfileSignupErrorInvalidPassword");
    EXPECT_EQ(Finish(auth->Login(EMAIL, "wrong password")).messageCode, "ProfileLoginErrorInvalid");
    // From here the replies are made up. A bare 500 gives no reason and ends in a general message,
    // while the 400 names its reason after the # in __type, whatever stands before it.
    wire.Answer("user-pool", {.status = 500});
    EXPECT_EQ(Finish(auth->ForgotPassword(EMAIL)).messageCode, "ProfileResetPasswordErrorCodeGeneral");
    wire.Answer("user-pool", {.status = 400, .body = R"({"__type":"x#UserNotConfirmedException"})"});
    EXPECT_EQ(Finish(auth->Login(EMAIL, PASSWORD)).messageCode, "ProfileLoginErrorNotConfirmed");
    // Three replies that claim success: no JSON at all, JSON without the fields, and a known
    // challenge whose parameters have the wrong type.
    for (const char* garbage :
         {"<html>", "{}", R"({"ChallengeName":"PASSWORD_VERIFIER","ChallengeParameters":7})"}) {
        wire.Answer("user-pool", {.status = 200, .body = garbage});
        EXPECT_EQ(Finish(auth->Login(EMAIL, PASSWORD)).messageCode, "ProfileLoginErrorGeneral");
    }
    EXPECT_EQ(signIns, 0);
}

TEST_F(Account, ALoginThatFailsAfterTheTokensCameLeavesNoSession) {
    // Returning a response answers the request in the server's place; nullopt lets it through.
    // Only GetUser fails, so the steps before it have already delivered tokens.
    wire.tamper = [](HttpRequest& request) {
        const bool isLastStep = HeaderValue(request.headers, "X-Amz-Target").ends_with("GetUser");
        return isLastStep ? std::optional(HttpResponse{.status = 500}) : std::nullopt;
    };
    EXPECT_FALSE(Finish(auth->Login(EMAIL, PASSWORD)).success);
    EXPECT_EQ(auth->GetIdToken(), "");
}

TEST_F(Account, GuessingSpoilsAResetCode) {
    Finish(auth->ForgotPassword(EMAIL));
    // Read before the guesses, so that the true code is known when they have used it up.
    const std::string outbox = data.Read(LocalCloud::OUTBOX_FILE);
    for (int guess = 0; guess < 5; ++guess) Finish(auth->ResetPassword(EMAIL, "new password", "guess"));
    // The code is the six characters before the file's last one: a file that ends in "123456" and
    // a line break gives "123456". Even the right code must now be refused.
    EXPECT_FALSE(
        Finish(auth->ResetPassword(EMAIL, "new password", outbox.substr(outbox.size() - 7, 6))).success);
}

TEST_P(EitherSignIn, SurvivesAnOfflineStartAndReturnsWithTheConnection) {
    SignIn(GetParam());
    const std::string refreshToken = Saved().refreshToken;
    // From here the restart finds a saved session but no network. That must not count as a
    // refusal, or the session would be thrown away.
    wire.GoOffline();
    Start();
    Wait(12);
    EXPECT_FALSE(auth->IsLoggedIn());
    wire.Restore();
    Wait(6);
    EXPECT_TRUE(auth->IsLoggedIn());
    // One from SignIn and one when the connection came back, with no new login by the user.
    EXPECT_EQ(signIns, 2);
    EXPECT_EQ(Saved().refreshToken, refreshToken);
    EXPECT_EQ(Saved().type, GetParam());
}

TEST_P(EitherSignIn, SigningOutRevokesTheTokensAndARejectedOneIsForgotten) {
    SignIn(GetParam());
    // The raw file of the live session, kept so that it can be put back after the sign-out.
    const std::string file = data.Read(Saved().FileNameToUseForData());
    EXPECT_TRUE(Finish(auth->SignOut()));
    EXPECT_FALSE(auth->IsLoggedIn());
    // The type is back to OAUTH_BROWSER in both runs, so nothing tells how the user had signed in.
    EXPECT_EQ(Saved().ToJson(), R"({"idToken":null,"accessToken":null,"refreshToken":null,"userId":null,)"
                                R"("userEmail":null,"type":"OAUTH_BROWSER"})");

    // Brings back a session whose tokens are revoked. Unlike an offline start, this one gets a
    // clear refusal, so the app must drop the token and not keep it for later.
    data.Write(Saved().FileNameToUseForData(), file);
    Start();
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(Saved().refreshToken, "");
}

TEST_P(EitherSignIn, ADamagedKeyOrSessionSignsOutAndSaysSo) {
    const std::string session = UserSessionCache().FileNameToUseForData();
    for (const auto& [file, said] : {std::pair{std::string("storage.key"), "storage.key is damaged"},
                                     {session, "The saved session is damaged"}}) {
        SignIn(GetParam());
        Stop();
        // Cutting off the first byte damages the file while the app is stopped, so that a running
        // app cannot write it anew.
        data.Write(file, data.Read(file).substr(1));
        Start();
        EXPECT_FALSE(auth->IsLoggedIn()) << file;
        EXPECT_TRUE(log.Holds(said)) << file;
        // The damaged file is kept under another name, and the next round can sign in afresh.
        EXPECT_TRUE(data.Has(file + ".damaged")) << file;
    }
}

TEST_P(EitherSignIn, ALateRefreshDoesNotUndoASignOut) {
    SignIn(GetParam());
    // Holds back the answer to the refresh that Start begins, so that it is still under way at the
    // sign-out.
    wire.holdsReplies = true;
    Start();
    wire.Answer("revoke", {.status = 500});
    // Not wrapped in Finish, which would wait while replies are held. The revocation fails too,
    // yet the sign-out must stand on this device.
    auth->SignOut();
    wire.holdsReplies = false;
    Wait(1);
    EXPECT_EQ(auth->GetIdToken(), "");
}

TEST_P(EitherSignIn, LeavesNoSecretInTheLogOrInAFile) {
    SignIn(GetParam());
    NewChild();
    const UserSessionCache session = Saved();
    // The login codes are added from the recorded token requests, since they are spent and never
    // saved in the session.
    std::vector<std::string> secrets{PASSWORD, session.idToken, session.accessToken, session.refreshToken};
    for (const auto& exchange : wire.To("oauth2/token"))
        secrets.push_back(FieldValue(Url::DecodeForm(exchange.body), "code"));
    Stop();
    std::string readable = log.Text();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path)) {
        if (entry.is_regular_file()) readable += data.Read(entry.path());
    }
    // An empty string is found in any text, so this also fails if one of the tokens was missing.
    for (const std::string& secret : secrets) EXPECT_EQ(readable.find(secret), std::string::npos) << secret;
}

// A grown-up's address, a child's name and birth date are nobody's business but the family's.
TEST_F(Account, NoLogLineHoldsAnAddressOrAChild) {
    // Refused attempts come first, because error paths write log lines of their own.
    Finish(auth->Login(EMAIL, "wrong password"));
    Finish(auth->ForgotPassword(EMAIL));
    Finish(auth->ResetPassword(EMAIL, "new password", "000000"));
    Finish(auth->Signup(EMAIL, PASSWORD));
    SignIn(AWSAuthenticationType::OAUTH_BROWSER);
    SignIn(AWSAuthenticationType::IN_APP_EMAIL_PASSWORD);
    const auto child = std::make_shared<Kuvo::Profile::PlayerProfile>();
    child->playerName = "Õiekene";
    child->birthDate = "17/03/2019";
    ASSERT_TRUE(Finish(profiles->SaveProfile(child)));
    Finish(profiles->GetAllUserProfiles());
    Finish(profiles->GetProfile(child->id));
    Finish(auth->SignOut());
    for (const std::string& secret : {std::string(EMAIL), child->playerName, child->birthDate})
        EXPECT_THAT(log.Text(), Not(HasSubstr(secret)));
}

TEST_F(Account, OnlyALinkThatAnswersOurOwnLoginSignsIn) {
    // The second login replaces the first, so the earlier link carries a state that the app no
    // longer expects.
    const std::string earlier = BrowserLink();
    const std::string link = BrowserLink();
    const Fields query = Url::DecodeForm(Url::Parse(link)->query);
    const std::string code = FieldValue(query, "code"), state = FieldValue(query, "state");
    // In turn: an outdated state, no state, a code under another name, another host, another
    // scheme, and no link at all.
    for (const std::string& forged :
         {earlier, "kuvo://signin?code=" + code, fmt::format("kuvo://signin?code_x={}&state={}", code, state),
          fmt::format("kuvo://other?code={}&state={}", code, state),
          fmt::format("https://signin?code={}&state={}", code, state), std::string("nonsense")}) {
        platform->desktop->ReceiveLink(forged);
    }
    Wait(1);
    // The forged links must be turned down before any request, not by the server's refusal.
    EXPECT_TRUE(wire.To("oauth2/token").empty());

    // The same good link comes twice, as a browser may send it; only the first may lead to an
    // exchange.
    for (int time = 0; time < 2; ++time) {
        platform->desktop->ReceiveLink(link);
        Wait(1);
    }
    EXPECT_EQ(signIns, 1);
    ASSERT_EQ(wire.To("oauth2/token").size(), 1u);
    EXPECT_EQ(
        wire.To("oauth2/token")[0].body,
        fmt::format("grant_type=authorization_code&client_id={}&code={}&redirect_uri=kuvo%3A%2F%2Fsignin",
                    platform->cloud.appClientId, code));
    EXPECT_THAT(log.Text(), Not(HasSubstr(code)));
}

TEST_F(CloudTest, AGuestFirstStartedOfflineIsFoundWhenTheNetworkReturns) {
    wire.GoOffline();
    Start();
    // Sent before there is any guest identity, so it has to wait for one and then go out once,
    // with that guest's token.
    const auto post = sessions->SaveAppSession("child", std::make_shared<Kuvo::Profile::AppSession>());
    Wait(12);
    EXPECT_FALSE(auth->IsLoggedIn());
    wire.Restore();
    Wait(6);
    ASSERT_TRUE(auth->IsLoggedIn());
    ASSERT_TRUE(post.IsDone());
    ASSERT_EQ(wire.To("/usersessions/").size(), 1u);
    EXPECT_EQ(HeaderValue(wire.To("/usersessions/")[0].headers, "Authorization"), auth->GetIdToken());
    EXPECT_EQ(
        std::ranges::count_if(wire.requests,
                              [](const HttpRequest& request) {
                                  return HeaderValue(request.headers, "X-Amz-Target").ends_with(".GetId");
                              }),
        2)
        << "one attempt offline, one when the network returned";
}

TEST_F(CloudTest, TheGuestKeepsItsIdentityUntilThePoolForgetsIt) {
    Start();
    const std::string guest = auth->GetIdToken();
    EXPECT_TRUE(auth->IsAnonymous());
    // An offline restart must still give the same token, which can then come only from the saved
    // session.
    wire.GoOffline();
    Start();
    EXPECT_EQ(auth->GetIdToken(), guest);

    Stop();
    wire.Restore();
    // Overwrites the database with bytes that are no database, so the pool no longer knows the
    // guest. The app is stopped first and must then take a new identity.
    data.Write(LocalCloud::DATABASE_FILE, std::string(4096, 'x'));
    Start();
    EXPECT_NE(auth->GetIdToken(), guest);
    NewChild();
    EXPECT_THAT(log.Text(), Not(HasSubstr(guest)));
    // Becoming a guest, even twice, does not count as a sign-in.
    EXPECT_EQ(signIns, 0);
}

}  // namespace
