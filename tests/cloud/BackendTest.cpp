/*
 * Tests what travels between the app and its backend: profiles, sessions, redirects, content packs
 * and uploads to the store. The fixture starts the app as a guest against the local cloud; wire
 * shows or alters the requests, and LoopbackServer stands in where a server must misbehave.
 * Several tests check that a bad request never leaves the app, so they look at the recorded
 * traffic as well as the result.
 */
#include "cloud/AwsAudioUploader.h"
#include "cloud/CloudTest.h"
#include "engine/assets/Assets.h"
#include "localcloud/LoopbackServer.h"
#include "platform/Json.h"
#include "support/ChildProcess.h"

using namespace Kuvo::AWS;
using namespace Kuvo::Profile;

namespace {

struct Backend : CloudTest {
    void SetUp() override { Start(); }
};

TEST_F(Backend, AProfileGoesThereAndBackInItsExactForm) {
    const auto child = std::make_shared<PlayerProfile>(PlayerProfile{.avatar = "fox",
                                                                     .playerName = "Õie",
                                                                     .gender = Gender::Female,
                                                                     .language = Language::Estonian,
                                                                     .birthDate = "01/02/2020",
                                                                     .type = ProfileType::School});
    ASSERT_TRUE(Finish(profiles->SaveProfile(child)));
    const HttpRequest sent = wire.requests.back();
    EXPECT_EQ(sent.url, platform->cloud.apiUrl + "/userprofiles/");
    // Compares the full list, so an extra header fails the test as a missing one does.
    EXPECT_EQ(sent.headers,
              (Fields{{"Authorization", auth->GetIdToken()}, {"Content-Type", "application/json"}}));
    // Compared as text, so the order of the fields and the null version count too. The id is empty
    // because the server gives it out.
    EXPECT_EQ(sent.body,
              R"({"id":"","name":"Õie","birthDate":"01/02/2020","gender":"Female","language":"Estonian",)"
              R"("avatar":"fox","type":"School","appVersion":null})");

    // The first save put the server's id into child, so the second one changes that profile and
    // adds none; the count of 1 below shows it.
    child->playerName = "Mia";
    ASSERT_TRUE(Finish(profiles->SaveProfile(child)));
    EXPECT_EQ(AWSModelConverter::ToPlayerProfile(Finish(profiles->GetProfile(child->id)).value()).ToString(),
              child->ToString());
    EXPECT_EQ(Finish(profiles->GetAllUserProfiles()).value().size(), 1u);
    EXPECT_TRUE(Finish(profiles->DeleteProfile(child->id)));
    EXPECT_TRUE(Finish(profiles->GetAllUserProfiles()).value().empty());
}

TEST_F(Backend, NobodyReachesAnotherFamilysChild) {
    const ProfilePtr child = NewChild();
    const std::string url = platform->cloud.apiUrl + "/userprofiles/" + child->id;
    EXPECT_EQ(Finish(platform->http.Send({.url = url, .headers = {{"Authorization", "local:guess"}}})).status,
              401);

    // Logging in swaps the guest's token for that of another user, to whom the guest's child must
    // be out of reach.
    Finish(auth->Signup(EMAIL, PASSWORD));
    Finish(auth->Login(EMAIL, PASSWORD));
    EXPECT_TRUE(Finish(profiles->GetAllUserProfiles()).value().empty());
    EXPECT_FALSE(Finish(profiles->GetProfile(child->id)));
    EXPECT_FALSE(Finish(profiles->SaveProfile(child)));
    EXPECT_FALSE(Finish(profiles->DeleteProfile(child->id)));
}

TEST_F(Backend, UnusableIdsGoNeitherOutNorIn) {
    // As the last part of a path these would address the whole collection or a folder above it, so
    // they must be stopped before a request is made.
    for (const char* id : {"", ".", ".."}) {
        EXPECT_FALSE(Finish(profiles->DeleteProfile(id)));
        EXPECT_FALSE(Finish(sessions->SaveGameSession("child", id, std::make_shared<GameSession>())));
    }
    EXPECT_TRUE(wire.To("/api/").empty());
    // An odd id is still usable once encoded: the slash and the question mark must not split the
    // URL.
    Finish(profiles->GetProfile("a/b?c"));
    EXPECT_TRUE(wire.requests.back().url.ends_with("/userprofiles/a%2Fb%3Fc"));

    // Replies with status 200 but no usable id, among them ids that would lead elsewhere in a
    // path. None may end up in child.
    for (const char* reply :
         {"", "{}", "[1]", R"({"id":null})", R"({"id":".."})", R"({"id":"../x"})", R"({"id":{}})"}) {
        wire.Answer("/api/", {.status = 200, .body = reply});
        const auto child = std::make_shared<PlayerProfile>();
        EXPECT_FALSE(Finish(profiles->SaveProfile(child))) << reply;
        EXPECT_EQ(child->id, "");
        EXPECT_FALSE(Finish(profiles->GetAllUserProfiles())) << reply;
    }
}

TEST_F(Backend, TheTokenFollowsARedirectOnlyWithinItsOrigin) {
    // Redirects to the address in "to" if there is one, and otherwise echoes the body and the
    // token it received. Status 307 makes the client repeat the method and body, so only the token
    // can differ.
    const auto echo = [](const HttpRequest& request) -> HttpResponse {
        const std::string next = FieldValue(Url::DecodeForm(Url::Parse(request.url)->query), "to");
        if (!next.empty()) return {.status = 307, .headers = {{"Location", next}}};
        return {.status = 200, .body = request.body + ":" + HeaderValue(request.headers, "Authorization")};
    };
    // Port 0 lets the system choose, so the two servers share a host but differ in port, which
    // makes them different origins.
    const LoopbackServer ours(0, echo), theirs(0, echo);
    const auto redirectedTo = [&](const std::string& target) {
        return Finish(platform->http.Send({.method = "POST",
                                           .url = ours.BaseUrl() + "/?to=" + Url::Encode(target),
                                           .headers = {{"Authorization", "token"}},
                                           .body = "body"}));
    };
    EXPECT_EQ(redirectedTo("/here").body, "body:token");
    EXPECT_EQ(redirectedTo(theirs.BaseUrl() + "/there").body, "body:");
    EXPECT_FALSE(redirectedTo("file://localhost/etc/passwd").Succeeded());
    EXPECT_FALSE(redirectedTo(platform->cloud.probeUrl).Succeeded());
}

TEST_F(Backend, ASilentServerHoldsUpNeitherAFrameNorTheExit) {
    // Declared before the server, whose handler refers to it, so that it is destroyed after it.
    std::atomic<bool> isReleased = false;
    const LoopbackServer silent(0, [&](const HttpRequest&) {
        isReleased.wait(false);
        return HttpResponse{.status = 200};
    });
    const auto reply = platform->http.Send({.url = silent.BaseUrl()});
    Wait(0.2f);
    EXPECT_FALSE(reply.IsDone());
    const auto before = DateTime::SystemNow();
    // Stops the app with the request still unanswered; the handler is released only after the time
    // is taken.
    Stop();
    EXPECT_LT(DateTime::SystemNow().SecondsSince(before), 10);
    // Lets the handler return, which would otherwise still be blocked when the server is
    // destroyed.
    isReleased = true;
    isReleased.notify_all();
}

TEST_F(Backend, PacksAreServedFromTheirFolderAlone) {
    outside.Write("packs/hi/pairs.pack", "pack");
    const auto get = [&](const std::string& name) {
        return Finish(platform->http.Send({.url = platform->cloud.contentUrl + name}));
    };
    EXPECT_EQ(get("/hi/pairs.pack").body, "pack");
    // Gives a double slash at the front. A server that strips one and joins the rest to its folder
    // would get an absolute path, which replaces the folder.
    const std::string absolute = "/" + (outside.path / "kuvo.conf").string();
    // A climb out of the folder, the same one encoded, an absolute path, a folder and the root:
    // all get the same 404.
    for (const char* name : {"/../kuvo.conf", "/%2E%2E%2Fkuvo.conf", absolute.c_str(), "/hi", "/"}) {
        EXPECT_EQ(get(name).status, 404) << name;
    }
}

TEST_F(Backend, TheServerStartedThroughALinkFindsThePacksThatTheAppFinds) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kuvo-cloud";
    // The link lies in a folder without packs, so the server must find them from the real
    // program's place and not from the link's.
    std::filesystem::create_symlink(program, outside.path / "kuvo-cloud");
    ChildProcess server({outside.path / "kuvo-cloud", "--data", data.path / "server", "--port", "0"});
    // The server picks its own port and prints its address; cutting off the label leaves the URL.
    const std::string url = server.ReadLine().substr(std::strlen("standIn.url = "));
    const HttpResponse catalogue = Finish(platform->http.Send({.url = url + "/packs/catalogue.json"}));
    EXPECT_EQ(catalogue.body, Assets::ReadText("packs/catalogue.json"));
}

// The prefix under which the app keeps a child's recordings.
std::string FolderOf(const Kuvo::Profile::PlayerProfile& child) {
    return fmt::format("id-{}-playerName-{}/", child.id, child.playerName);
}

TEST_F(Backend, TheStoreTakesSignedUploadsAndDeletesEveryPageOfAPrefix) {
    const std::string mia = FolderOf(*NewChild("Mia")), tom = FolderOf(*NewChild("Tom"));
    AwsAudioUploader uploader;
    // Enough objects that deleting one page would leave some behind. The angle brackets in the
    // keys must survive the listing, where markup would need them escaped.
    for (int take = 0; take < 105; ++take)
        Finish(uploader.UploadJsonToS3Async(take, fmt::format("{}<{}>.json", mia, take)));
    Finish(uploader.UploadJsonToS3Async("{}", tom + "1.json"));
    // An empty prefix matches every key, so it must be refused and not delete the whole store.
    EXPECT_FALSE(Finish(uploader.DeleteFilesByUUIDAsync("")));
    EXPECT_TRUE(Finish(uploader.DeleteFilesByUUIDAsync(mia)));
    // Only the other child's object is left. Its content has quotes because the text {} was stored
    // as a JSON string.
    EXPECT_EQ(Stored("SELECT group_concat(key || content) FROM objects"), tom + R"(1.json"{}")");

    // Changes the body after it was signed, so the signature no longer fits and the store must
    // reject the upload.
    wire.tamper = [](HttpRequest& request) {
        request.body += " altered";
        return std::nullopt;
    };
    EXPECT_THROW(Finish(uploader.UploadFile(mia + "a.wav", outside.Write("a.wav", "sound"))), CloudError);
    // Offline, the existence check throws, since false would claim that the file is absent, while
    // the deletion reports false.
    wire.GoOffline();
    EXPECT_THROW(Finish(uploader.CheckFileExistsAsync(tom + "1.json")), CloudError);
    EXPECT_FALSE(Finish(uploader.DeleteFilesByUUIDAsync(tom)));
}

TEST(AwsAudioUploader, SanitizingKeepsLettersOfEveryScript) {
    EXPECT_EQ(AwsAudioUploader::SanitizeS3ObjectName("my file (1)!.wav"), "myfile1.wav");
    // The tab, the no-break space, the line break and the bar go; the letters of both scripts
    // stay, as do the slash, colon and underscore.
    EXPECT_EQ(AwsAudioUploader::SanitizeS3ObjectName("õ\tक\u00A0/a:_\n|"), "õक/a:_");
}

}  // namespace
