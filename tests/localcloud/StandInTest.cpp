// The stand-in cloud served on loopback, as a stranger on the same machine could reach it.

#include "cloud/AwsAudioUploader.h"
#include "cloud/CloudTest.h"
#include "localcloud/LoopbackServer.h"
#include "platform/AnalyticsClient.h"
#include "platform/IdentityCredentials.h"
#include "platform/Json.h"

using namespace Kuvo::AWS;
using testing::ElementsAre;

namespace {

constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 60 * MINUTE;

// Runs the app against the local cloud over real HTTP. Tests act through the app's own services or
// send raw requests, then check the cloud's database directly and move its clock by hand.
struct StandInCloud : CloudTest {
    void SetUp() override {
        // The address comes from the running server, so it can be set only here, and has to be set
        // before Start.
        config = "standIn.url = " + server.BaseUrl();
        Start();
        WaitFor([this] { return auth->IsLoggedIn(); });
    }

    // Real HTTP takes more than frames: steps them, and lets time pass, until `done` or ten seconds.
    void WaitFor(const std::function<bool()>& done) {
        // Running out of time is not reported, so a caller has to check the result it waited for.
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Reads the database file itself rather than asking the cloud. Values come back as text, so
    // counts are compared with "0" or "1", and "" stands for no value.
    std::string Served(const char* sql) const {
        return StandIn::Database(served.path / LocalCloud::DATABASE_FILE).Value(sql).value_or("");
    }

    HttpResponse Post(const std::string& path, std::string body, Fields headers = {}) {
        return Finish(platform->http.Send(
            {.method = "POST", .url = server.BaseUrl() + path, .headers = headers, .body = std::move(body)}));
    }

    std::string LoginMessage(const std::string& email, const std::string& password) {
        const AWSServiceCallResult result = Finish(auth->Login(email, password));
        // Signs out again after a success, so that one attempt does not leave the next one signed
        // in.
        if (result.success) Finish(auth->SignOut());
        return result.success ? "signed in" : result.messageCode;
    }

    // The order of these members matters: the cloud uses the folder and the clock, and the server
    // calls the cloud. They are destroyed in reverse, so the server goes before what its handler
    // uses.
    TemporaryFolder served;
    // Stands still unless a test moves it, which makes waits exact to the second. It is atomic
    // because the cloud may read it while the test sets it.
    std::atomic<int64_t> now = std::time(nullptr);
    LocalCloud cloud{served.path, {}, "kuvo://signin", [this] { return now.load(); }};
    LoopbackServer server{0, [this](const HttpRequest& request) { return cloud.Handle(request); }};
};

// The prefix under which the app keeps a child's recordings.
std::string FolderOf(const Kuvo::Profile::PlayerProfile& child) {
    // A child with id 5 named Mia gives "id-5-playerName-Mia-gender-Male/". The gender is fixed
    // text and not read from the child.
    return fmt::format("id-{}-playerName-{}-gender-Male/", child.id, child.playerName);
}

TEST_F(StandInCloud, EveryBodyIsBounded) {
    const struct {
        const char* path;
        size_t bytes;
    } tooLarge[] = {{"/analytics", 300'000},
                    {"/api/userprofiles/", 20'000},
                    {"/api/usersessions/child", 1'100'000},
                    {"/user-pool", 20'000},
                    {"/identity-pool", 20'000},
                    {"/auth/oauth2/token", 20'000},
                    {"/store/kuvo-recordings/id-x-playerName-/a.wav", 17'000'000}};
    for (const auto& [path, bytes] : tooLarge) {
        // The body is well-formed JSON, so its size is what sets it apart, and the token is sent
        // along so that a missing sign-in is not the reason for a refusal.
        const std::string body = R"({"a":")" + std::string(bytes, 'x') + R"("})";
        EXPECT_EQ(Post(path, body, {{"Authorization", auth->GetIdToken()}}).status, 413) << path;
    }
    const auto child = std::make_shared<Kuvo::Profile::PlayerProfile>();
    child->playerName = std::string(20'000, 'M');
    // The same bound seen from the app: saving reports failure, and no row is left behind.
    EXPECT_FALSE(Finish(profiles->SaveProfile(child)));
    EXPECT_EQ(Served("SELECT count(*) FROM profiles"), "0");
    NewChild();
}

TEST_F(StandInCloud, AProfileAndASessionAreRecordsOfTexts) {
    const auto child = NewChild();
    const Fields guest{{"Authorization", auth->GetIdToken()}};
    // Each text puts a number, an object or a list where a text belongs, in the id, the name or
    // the avatar.
    for (const char* profile : {R"({"id":5,"name":"Mia"})", R"({"id":{"a":"b"},"name":"Mia"})",
                                R"({"id":["x"]})", R"({"id":"","name":7})", R"({"id":"","avatar":{}})"}) {
        EXPECT_EQ(Post("/api/userprofiles/", profile, guest).status, 400) << profile;
    }
    // The one row is the child made at the start, so none of the five was stored.
    EXPECT_EQ(Served("SELECT count(*) FROM profiles"), "1");
    for (const char* session : {R"({"id":5})", R"({"id":[]})"}) {
        EXPECT_EQ(Post("/api/usersessions/" + child->id, session, guest).status, 400) << session;
    }
    EXPECT_EQ(Served("SELECT count(*) FROM app_sessions"), "0");
}

TEST_F(StandInCloud, AnalyticsTakeOnlySignedEventsOfBoundedSize) {
    const auto signedPost = [this](const std::string& body) {
        HttpRequest request{.method = "POST", .url = platform->cloud.analyticsUrl, .body = body};
        IdentityCredentials guest(platform->cloud.identityPoolId);
        // The signature covers the body, so the body has to be complete before signing.
        SignatureV4{Finish(guest.GetCredentials()), platform->cloud.region, "analytics"}.Sign(request);
        return Finish(platform->http.Send(request)).status;
    };
    const std::string forged = R"({"events":[{"name":"forged"}]})";
    EXPECT_EQ(Post("/analytics", forged).status, 403);
    EXPECT_EQ(signedPost(R"({"events":[{"name":")" + std::string(5'000, 'x') + R"("}]})"), 413);
    EXPECT_EQ(Served("SELECT count(*) FROM events"), "0");
    // This is the body that was refused with 403 above; only the signature is new.
    EXPECT_EQ(signedPost(forged), 204);

    auto& analytics = PerRun<AnalyticsClient>();
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("long", "text", std::string(5'000, 'x'));
    analytics.LogEvent("after");
    // The three are the signed event above and the two logged here.
    WaitFor([this] { return Served("SELECT count(*) FROM events") == "3"; });
    EXPECT_EQ(Served("SELECT group_concat(body ->> 'name', ' ') FROM events"), "forged long after");
    // Of the 5000 characters 1000 are stored, so a long text is shortened rather than costing the
    // event, and the one logged after it arrives too.
    EXPECT_EQ(Served("SELECT length(body ->> '$.params.text') FROM events WHERE body ->> 'name' = 'long'"),
              "1000");
}

TEST_F(StandInCloud, AChildsFolderIsReachedByItsFamilyAlone) {
    const std::string mia = FolderOf(*NewChild("Mia"));
    // Another family: a device with a guest of its own.
    AwsAudioUploader stranger(platform->cloud.recordingsBucket, "local:11111111-1111-4111-8111-111111111111",
                              platform->cloud.region);
    // The family has stored nothing yet, so being the first to write does not make the folder the
    // stranger's.
    EXPECT_THROW(Finish(stranger.UploadJsonToS3Async("first", mia + "metadata.json")), CloudError);
    // This folder belongs to no child and is refused all the same.
    EXPECT_THROW(Finish(stranger.UploadJsonToS3Async("mine", "tom/metadata.json")), CloudError);

    AwsAudioUploader family;
    EXPECT_FALSE(Finish(family.CheckFileExistsAsync(mia + "metadata.json")));
    Finish(family.UploadJsonToS3Async("ours", mia + "metadata.json"));
    // The stranger gets the answer that the family got before the file existed, and so does not
    // learn that it is there.
    EXPECT_FALSE(Finish(stranger.CheckFileExistsAsync(mia + "metadata.json")));
    EXPECT_FALSE(Finish(stranger.DeleteFilesByUUIDAsync(mia)));
    // The stranger's delete must have left the file in place, not merely have reported false.
    EXPECT_TRUE(Finish(family.CheckFileExistsAsync(mia + "metadata.json")));

    // A grown-up's children are theirs, whichever device the grown-up signs in on.
    Finish(auth->Signup(EMAIL, PASSWORD));
    ASSERT_TRUE(Finish(auth->Login(EMAIL, PASSWORD)).success);
    const std::string oie = FolderOf(*NewChild("Õie"));
    EXPECT_THROW(Finish(stranger.UploadJsonToS3Async("first", oie + "metadata.json")), CloudError);
    // Made after the sign-in, while the uploader above was made as the device's guest.
    AwsAudioUploader signedIn;
    Finish(signedIn.UploadJsonToS3Async("ours", oie + "metadata.json"));
    EXPECT_TRUE(Finish(signedIn.DeleteFilesByUUIDAsync(oie)));
    // Only the guest child's file is left, so the delete kept to the one folder it was given.
    EXPECT_EQ(Served("SELECT group_concat(key, ' ') FROM objects"), mia + "metadata.json");
}

TEST_F(StandInCloud, ASignedRequestHoldsForFifteenMinutesEitherWay) {
    const std::string folder = FolderOf(*NewChild());
    AwsAudioUploader uploader;
    Finish(uploader.UploadJsonToS3Async("take", folder + "a.json"));
    // The captured request keeps its first date and signature, so the replays differ only in what
    // the cloud's clock says.
    const HttpRequest put = wire.To("/store/").back();
    const struct {
        int64_t shift;
        int status;
    } replays[] = {{14 * MINUTE, 200}, {16 * MINUTE, 403}, {-16 * MINUTE, 403}, {0, 200}};
    const int64_t signedAt = now;
    // The last replay, with no shift, shows that the refusals before it did not spoil the request.
    // It also puts the clock back for the undated request below, whose refusal is then not a
    // matter of age.
    for (const auto& [shift, status] : replays) {
        now = signedAt + shift;
        EXPECT_EQ(Finish(platform->http.Deliver(put)).status, status) << shift;
    }
    HttpRequest undated = put;
    std::erase_if(undated.headers, [](const auto& header) { return header.first == "X-Amz-Date"; });
    EXPECT_EQ(Finish(platform->http.Deliver(undated)).status, 403);
}

TEST_F(StandInCloud, GuessingSlowsDownAndAnUnknownAccountAnswersAsAKnownOne) {
    hasAccounts = true;
    Start();
    ASSERT_TRUE(Finish(auth->Signup(EMAIL, PASSWORD)).success);
    for (const std::string email : {EMAIL, "nobody@example.com"}) {
        std::vector<std::string> answers;
        // The clock does not move between guesses, so the wait that the fourth failure brings is
        // still running at the fifth, which gets the general error. An address without an account
        // must give the same five answers.
        for (int guess = 0; guess < 5; ++guess) answers.push_back(LoginMessage(email, "guess " + email));
        EXPECT_THAT(answers, ElementsAre("ProfileLoginErrorInvalid", "ProfileLoginErrorInvalid",
                                         "ProfileLoginErrorInvalid", "ProfileLoginErrorInvalid",
                                         "ProfileLoginErrorGeneral"))
            << email;
    }
    EXPECT_EQ(LoginMessage(EMAIL, PASSWORD), "ProfileLoginErrorGeneral") << "even the right one waits";
    // One second is the whole wait at this point, and the right password then works.
    now += 1;
    EXPECT_EQ(LoginMessage(EMAIL, PASSWORD), "signed in");

    // The wait doubles with each failure, up to five minutes.
    for (int guess = 0; guess < 20; ++guess) {
        Finish(auth->Login(EMAIL, "guess"));
        // Five minutes is the longest wait, so each guess in this loop is really tried and counts
        // as a failure instead of being turned away.
        now += 5 * MINUTE;
    }
    Finish(auth->Login(EMAIL, "guess"));
    // At 299 seconds the right password is still refused, and at 300 it is accepted. The refused
    // try in between does not start the wait again.
    now += 5 * MINUTE - 1;
    EXPECT_EQ(LoginMessage(EMAIL, PASSWORD), "ProfileLoginErrorGeneral");
    now += 1;
    EXPECT_EQ(LoginMessage(EMAIL, PASSWORD), "signed in");

    // Nor does the reset tell.
    EXPECT_TRUE(Finish(auth->ForgotPassword("nobody@example.com")).success);
    EXPECT_TRUE(Finish(auth->ForgotPassword(EMAIL)).success);
    // Both requests report success, but only one message was written, as only one of the addresses
    // has an account.
    EXPECT_EQ(std::ranges::count(served.Read(LocalCloud::OUTBOX_FILE), '\n'), 1);
    for (const std::string email : {EMAIL, "nobody@example.com"}) {
        // Lets any wait run out first, so that the answer is about the wrong code and not about
        // asking too soon.
        now += 5 * MINUTE;
        EXPECT_EQ(Finish(auth->ResetPassword(email, "new password", "123456")).messageCode,
                  "ProfileResetPasswordErrorInvalidCode");
    }
}

TEST_F(StandInCloud, AClientThatTriesManyAccountsIsSlowedDown) {
    // Each address fails only once, far from the limit of a single account, so what counts up here
    // is the client.
    for (int account = 0; account < 21; ++account)
        Finish(auth->Login(fmt::format("{}@example.com", account), "x"));
    ASSERT_TRUE(Finish(auth->Signup(EMAIL, PASSWORD)).success);
    // The account is new and the password right, yet the client has to wait.
    EXPECT_EQ(LoginMessage(EMAIL, PASSWORD), "ProfileLoginErrorGeneral");
    const std::string page = platform->cloud.authBaseUrl + "/login?" + Url::Parse(auth->GetLoginUrl())->query;
    // The login page is held to the same count as the app's own call and answers with 429.
    EXPECT_EQ(
        Finish(platform->http.Deliver(HttpRequest::FormPost(page, {{"email", EMAIL}, {"password", "x"}})))
            .status,
        429);
    now += MINUTE;
    EXPECT_EQ(LoginMessage(EMAIL, PASSWORD), "signed in");
}

// Each reset code or challenge costs the stand-in work, and a new code spoils the last one.
TEST_F(StandInCloud, AskingForCodesChallengesAndGuestsIsSlowedDownAsGuessingIs) {
    hasAccounts = true;
    Start();
    ASSERT_TRUE(Finish(auth->Signup(EMAIL, PASSWORD)).success);
    // Challenges left unanswered, as one who only wants the stand-in's work leaves them.
    wire.tamper = [](HttpRequest& request) {
        // The answer to a challenge is refused before it reaches the cloud, which therefore sees a
        // challenge asked for and never answered. Other requests pass unchanged.
        const bool isAnswer =
            HeaderValue(request.headers, "X-Amz-Target").ends_with("RespondToAuthChallenge");
        const HttpResponse refusal{.status = 400, .body = R"({"__type":"NotAuthorizedException"})"};
        return isAnswer ? std::optional(refusal) : std::nullopt;
    };
    const std::function<bool(const std::string&)> asks[] = {
        [this](const std::string& email) { return Finish(auth->ForgotPassword(email)).success; },
        [this](const std::string& email) {
            // With the answers refused on the way, this message means that a challenge was handed
            // out. A refusal by the cloud to give one shows as a different message.
            return LoginMessage(email, PASSWORD) == "ProfileLoginErrorInvalid";
        }};
    for (const auto& ask : asks) {
        // Just over an hour clears what was counted before, so each round starts from nothing.
        now += HOUR + 1;
        std::vector<bool> answers;
        for (int time = 0; time < 5; ++time) answers.push_back(ask(EMAIL));
        // One account gets four in a row, and the fifth is refused, as with the wrong passwords.
        EXPECT_THAT(answers, ElementsAre(true, true, true, true, false));
        now += HOUR + 1;
        int answered = 0;
        for (int account = 0; account < 22; ++account)
            answered += ask(fmt::format("{}@example.com", account));
        // Each address is asked for once, so the 22nd is refused on account of the client. The
        // addresses have no accounts, which the answers do not give away.
        EXPECT_EQ(answered, 21);
    }

    now += HOUR + 1;
    int guests = 0;
    for (int guest = 0; guest < 22; ++guest) {
        const HttpResponse reply = Post("/identity-pool", R"({"IdentityPoolId":"local"})",
                                        {{"X-Amz-Target", "AWSCognitoIdentityService.GetId"}});
        // New guests are limited for a client in the same way: 21 are made and the 22nd is
        // refused.
        guests += reply.status == 200;
    }
    EXPECT_EQ(guests, 21);
}

}  // namespace
