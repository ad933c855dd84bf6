// Each protocol against an implementation that somebody else wrote. tools/setup --tests installs them.

#include <list>

#include "cloud/AwsAudioUploader.h"
#include "cloud/CloudTest.h"
#include "framework/utils/SaveDataManager.h"
#include "platform/JsonService.h"
#include "support/ChildProcess.h"

using namespace Kuvo::AWS;
using testing::HasSubstr;

namespace {

// Beside the checkout that the test program was built in: build/<preset>/kuvo-tests.
const std::string PEERS =
    (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "tools/peers/")
        .string();

// Pairs the app's cloud code with programs run as child processes. Most tests start a peer, use
// the settings it prints as `config`, and then call Start, which has to come second because it
// reads `config`.
struct Peers : CloudTest {
    // Answers the settings that the peer prints.
    std::string StartPeer(const std::string& name, const std::vector<std::string>& arguments = {}) {
        // s3rver encrypts its page tokens with a cipher that Node has retired.
        std::vector<std::string> command{
            "node", "--openssl-legacy-provider", "--no-warnings", PEERS + "peer.js", name, outside.path};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // The process is kept in the fixture, so the peer goes on serving after this method
        // returns and through restarts of the app.
        ChildProcess& peer = running.emplace_back(command);
        std::string printed;
        // The settings end at the first empty line. A peer that prints nothing before it leaves
        // `printed` empty, which is taken as a failed start.
        for (std::string line; !(line = peer.ReadLine()).empty();) printed += line + "\n";
        if (printed.empty()) throw std::runtime_error("the peer did not start; run tools/setup --tests");
        return printed;
    }

    // Talks to the user pool directly, past `auth`, for steps the app has no call for. `request`
    // is taken by value because the client id is added to it. Needs Start, since the address and
    // the id come from the platform.
    Json CallPool(const std::string& action, Json request) {
        request["ClientId"] = platform->cloud.appClientId;
        return JsonService::Read(
            Finish(JsonService::Send(platform->cloud.userPoolUrl, "Service." + action, request)));
    }

    // A list, because its elements stay where they are as more peers are started.
    std::list<ChildProcess> running;
};

TEST_F(Peers, OurSrpProofConvincesAnotherServer) {
    config = StartPeer("srp", {EMAIL, PASSWORD});
    Start();
    // Several times, because whether a number needs a leading zero byte is a matter of chance.
    for (int round = 0; round < 8; ++round)
        EXPECT_EQ(Finish(UserPool::SignIn(EMAIL, PASSWORD)).idToken, "id");
    // Without a refusal here, a server that accepted whatever it was sent would pass the loop
    // above.
    EXPECT_EQ(Finish(auth->Login(EMAIL, "wrong password")).messageCode, "ProfileLoginErrorInvalid");
}

// The roles are turned round: the server is kuvo-cloud and the peer is the client that has to
// prove the password.
TEST_F(Peers, AnotherSrpClientSignsInToKuvoCloud) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Port 0 lets the system pick a free port, so the server's address has to be learnt from the
    // line it prints, which becomes `config`.
    ChildProcess server({programs / "kuvo-cloud", "--data", outside.path, "--port", "0"});
    config = server.ReadLine();
    Start();
    // Both sign-ins below need this account, so the test ends here if it cannot be made.
    ASSERT_TRUE(Finish(auth->Signup(EMAIL, PASSWORD)).success);
    const CloudSettings& cloud = platform->cloud;
    // For this peer the returned text is the outcome of its sign-in, not settings: the email on
    // success, or the name of the error.
    const auto signIn = [&](const char* password) {
        return StartPeer("srpClient",
                         {cloud.userPoolUrl, cloud.userPoolId, cloud.appClientId, EMAIL, password});
    };
    EXPECT_THAT(signIn(PASSWORD), HasSubstr(EMAIL));
    EXPECT_THAT(signIn("wrong password"), HasSubstr("NotAuthorizedException"));
    // The app's own client must still get in after the other client's success and failure.
    EXPECT_TRUE(Finish(auth->Login(EMAIL, PASSWORD)).success);
}

TEST_F(Peers, SignUpResetAndRefreshWorkWithAnotherUserPool) {
    // The peer is given the code that the confirmation and the password reset below will send, so
    // no message has to be read.
    config = StartPeer("userPool", {"424242"});
    hasAccounts = true;
    Start();
    EXPECT_TRUE(Finish(auth->Signup(EMAIL, "first password")).success);
    EXPECT_EQ(Finish(auth->Signup(EMAIL, "first password")).messageCode, "ProfileSignupErrorUserExists");
    // Confirms the account from outside `auth`, giving the pool the code it was started with.
    CallPool("ConfirmSignUp", {{"Username", EMAIL}, {"ConfirmationCode", "424242"}});

    EXPECT_TRUE(Finish(auth->ForgotPassword(EMAIL)).success);
    // The wrong code must be refused without using up the reset, since the right one is expected
    // to work straight after.
    EXPECT_EQ(Finish(auth->ResetPassword(EMAIL, PASSWORD, "1")).messageCode,
              "ProfileResetPasswordErrorInvalidCode");
    EXPECT_TRUE(Finish(auth->ResetPassword(EMAIL, PASSWORD, "424242")).success);

    // This pool has no SRP, so the saved session comes from its plain sign-in.
    const Json reply =
        CallPool("InitiateAuth", {{"AuthFlow", "USER_PASSWORD_AUTH"},
                                  {"AuthParameters", {{"USERNAME", EMAIL}, {"PASSWORD", PASSWORD}}}});
    Finish(platform->keyStore.Unlock());
    // Just the third value is a real token. The first two are the word "old", so neither can
    // supply the email that is checked after the refresh.
    Kuvo::Utils::SaveDataManager::SaveJsonData(
        UserSessionCache("old", "old", reply["AuthenticationResult"]["RefreshToken"]));
    Finish(auth->TryRefreshAuth());
    EXPECT_TRUE(auth->IsLoggedIn()) << log.Text();
    EXPECT_EQ(auth->GetUsersEmail(), EMAIL);
}

TEST_F(Peers, HostedLoginRenewalAndRevokeWorkWithAnotherServer) {
    config = StartPeer("oauth");
    hasAccounts = true;
    Start();
    // The login page's answer is taken as delivered, because its Location header is the link that
    // would bring the user back to the app.
    const HttpResponse page = Finish(platform->http.Deliver({.url = auth->GetLoginUrl()}));
    EXPECT_EQ(platform->Scripted().linkScheme, "kuvo");

    // `page` is a local value and the peer belongs to the fixture, so both outlast the restart.
    // What the app needs to finish the login has to come from its files.
    Start();  // The link finds the app closed.
    EXPECT_TRUE(Finish(auth->ExchangeAuthCodeForAccessToken(HeaderValue(page.headers, "Location"))));
    // The first letter lies outside ASCII, so the address must come through the token undamaged.
    EXPECT_EQ(auth->GetUsersEmail(), "õie@example.com");
    Finish(auth->TryRefreshAuth());
    // One for the exchanged code and one for the refresh; the counter is not cleared by the
    // restart.
    EXPECT_EQ(signIns, 2);
    EXPECT_TRUE(Finish(auth->SignOut()));
}

TEST_F(Peers, UploadsAndPagedDeletionWorkWithAnotherObjectStore) {
    config = StartPeer("objectStore");
    // Sees requests on their way out. Returning nothing lets a request go on, changed or not,
    // while returning a response answers it here.
    wire.tamper = [](HttpRequest& request) -> std::optional<HttpResponse> {
        // Two keys a page force the deletion below to follow page tokens, which five keys would
        // not need with large pages.
        if (request.url.find("list-type") != std::string::npos) request.url += "&max-keys=2";
        // Stands in for the identity service, so that signing gets fixed keys without a sign-in.
        if (HeaderValue(request.headers, "X-Amz-Target").ends_with("GetCredentialsForIdentity")) {
            return HttpResponse{
                .status = 200,
                .body = R"({"Credentials":{"AccessKeyId":"S3RVER","SecretKey":"S3RVER","Expiration":4e9}})"};
        }
        return std::nullopt;
    };
    Start();
    AwsAudioUploader uploader;
    ObjectStore store("voices", platform->cloud.identityPoolId, "eu-north-1");
    // The length is given because the text holds a zero byte, at which it would otherwise be cut
    // to "RIFF". The eight bytes also include one that is not valid UTF-8 and a line ending.
    const std::string sound("RIFF\0\xff\r\n", 8);
    // Spaces, letters outside ASCII, "&" and "+" are the characters that go wrong when a key is
    // encoded differently in the path, the signature and the listing.
    const std::vector<std::string> keys{"mia/a.wav", "mia/õ ä.wav", "mia/b&c.wav", "mia/d+e.wav",
                                        "mia/f.wav"};
    for (const std::string& key : keys) Finish(uploader.UploadFile(key, outside.Write("take.wav", sound)));
    // Lies outside "mia/", to show at the end that the deletion kept to its own prefix.
    Finish(uploader.UploadJsonToS3Async({{"gender", Gender::Female}}, "tom/metadata.json"));
    EXPECT_EQ(Finish(store.Get(keys[1])).body, sound);
    EXPECT_TRUE(Finish(uploader.CheckFileExistsAsync(keys[2])));

    EXPECT_TRUE(Finish(uploader.DeleteFilesByUUIDAsync("mia")));
    // Five keys at two a page make pages of 2, 2 and 1, hence three listings.
    EXPECT_EQ(wire.To("list-type").size(), 3u);
    for (const std::string& key : keys) EXPECT_FALSE(Finish(uploader.CheckFileExistsAsync(key))) << key;
    EXPECT_EQ(Finish(store.Get("tom/metadata.json")).body, R"({"gender":1})");
}

TEST_F(Peers, OurSignaturesAreBotocores) {
    // The cases cover a request without a session token; a default port written out, with query
    // values already encoded and out of order; and a body, a path with dot segments, and a header
    // with spare spaces.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = "https://packs.s3.example.com/hi.pack"}, ""},
        {{.url = "https://s3.example.com:443/b?prefix=a%2Fb%20c&list-type=2&continuation-token=x%2By%3D"},
         "token"},
        {{.method = "PUT",
          .url = "http://127.0.0.1:9000/b/" + Url::EncodePath("õ ä/../a+b~.wav"),
          .headers = {{"Content-Type", " audio/wav;   rate=16000 "}},
          .body = "sõund"},
         "token"}};
    // Copies, since signing adds headers to the request and the table is const.
    for (auto [request, token] : cases) {
        // Built before Sign runs, so that the script receives the unsigned request and works out
        // the header by itself.
        const Json given{{"method", request.method},
                         {"url", request.url},
                         {"body", request.body},
                         {"headers", std::map(request.headers.begin(), request.headers.end())},
                         {"accessKey", "AKID"},
                         {"secretKey", "se/cr+et"},
                         {"token", token},
                         {"region", "eu-north-1"},
                         {"time", "20240501T063012Z"}};
        ChildProcess botocore(
            {"/usr/bin/python3", PEERS + "sign.py", outside.Write("request.json", JsonText(given))});
        // The same instant as `time` above, written with an offset: 09:30:12 at +03:00 is 06:30:12
        // in UTC. The signer has to convert it, or the dates would differ.
        SignatureV4{{"AKID", "se/cr+et", token}, "eu-north-1"}.Sign(
            request, *DateTime::Parse("2024-05-01T09:30:12+03:00"));
        EXPECT_EQ(HeaderValue(request.headers, "Authorization"), botocore.ReadLine()) << request.url;
    }
}

TEST_F(Peers, AServerThatNobodyVouchesForIsRefused) {
    config = StartPeer("selfSigned");
    Start();
    // Looking for the word in the error tells a rejected certificate from a server that merely
    // could not be reached.
    EXPECT_THAT(Finish(platform->http.Send({.url = platform->cloud.apiUrl})).Error(),
                HasSubstr("certificate"));
}

}  // namespace
