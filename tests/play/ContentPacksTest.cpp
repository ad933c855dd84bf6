/*
 * Checks how language packs are fetched, kept and used, by playing games against a LocalCloud
 * behind a loopback server, against replies set on a Wire, and against broken catalogues.
 * StartHindi starts the app and attaches the wire, Choose switches the language, and CachedPacks
 * lists what lies in the cache. A test with its own store writes the config file before it calls
 * StartHindi. When a game cannot get sound content, the tests look for the failure notice and, in
 * most cases, for the way back to the menu. The last test signs requests directly, without the
 * app.
 */
#include "framework/GameScene.h"
#include "framework/utils/IListExtensions.h"
#include "localcloud/LocalCloud.h"
#include "localcloud/LoopbackServer.h"
#include "localization/packs/BucketSigner.h"
#include "platform/Json.h"
#include "play/FirstGames.h"
#include "support/Wire.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Packs : FirstGames {
    void StartHindi() {
        Start("Hindi");
        wire.Attach();
    }
    void Choose(const std::string& code) {
        Tap("language");
        Tap("language " + code);
        Wait(1);
    }
    // Leaves out the catalogue, which sits in the same folder but is no pack. The iterator throws
    // when the folder does not exist, so a language has to be chosen before this is called.
    std::vector<std::filesystem::path> CachedPacks() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(data.path / "ContentCache")) {
            if (entry.path().filename() != "catalogue.json") files.push_back(entry.path());
        }
        return files;
    }

    Wire wire;
};

TEST_F(Packs, ALanguageFromARealStorePlaysAfterARestartWithTheStoreGone) {
    TemporaryFolder serverData;
    LocalCloud cloud(serverData.path, Engine::FindContentFolder() / "packs", "kuvo://signin");
    // Kept behind a pointer so that it can be taken down in the middle of the test. Its handler
    // refers to `cloud`, which is declared first and so outlives it.
    auto server = std::make_unique<LoopbackServer>(
        0, [&](const HttpRequest& request) { return cloud.Handle(request); });
    options.configFile = serverData.Write("kuvo.conf", "content.url = " + server->BaseUrl() + "/packs\n");
    StartHindi();
    Tap("language");
    Tap("download ta");
    // Adds up the packs' sizes from the same list the store serves. The question shows them in
    // millions of bytes: 2,345,678 would read "2.35MB".
    std::int64_t bytes = 0;
    for (const Json& pack : Json::parse(Assets::ReadText("packs/ta.json")))
        bytes += pack.at("size").get<std::int64_t>();
    ASSERT_GE(bytes, 1'000'000);
    Target("DownloadConfirm");
    EXPECT_TRUE(ShowsText(fmt::format("It can be more than {:.2f}MB", static_cast<double>(bytes) / 1e6)));

    // Holding the replies keeps the download under way long enough to see its progress picture.
    // They have to be released before the next tap, as the download cannot finish without them.
    wire.holdsReplies = true;
    Tap("DownloadConfirm");
    Await("progress", [this] { return ShowsPicture("emoji/delivery-truck"); });
    wire.holdsReplies = false;
    Tap("DownloadedOk");
    Wait(0.5f);
    // Only languages that are not there yet offer a download: Kannada still does, while Tamil has
    // just arrived and Hindi came with the edition.
    EXPECT_TRUE(CanPress("download kn") && !CanPress("download ta") && !CanPress("download hi"));
    Tap("language ta");

    // From here on the store cannot answer, so whatever the second start plays has to come from
    // what the first one kept.
    server.reset();
    StartHindi();
    Open("tap_letter");
    AnswerEveryRound();
    AwaitEndScreen();
    EXPECT_TRUE(HasHeard("letter." + Asked()) && HasHeard("highscore"));
    EXPECT_THAT(Asked(), testing::StartsWith("\xE0\xAE")) << "a Tamil letter";

    // What is played out of the middle of a pack is that clip and not silence.
    Audio().ConnectOutput();
    Audio().Play(Speech("number.7"));
    Wait(0.02f);
    std::vector<float> out(AudioEffect::RATE);
    Audio().Mix(out);
    // Silence would leave every sample near nought, so one loud sample is enough to show that the
    // clip has sound.
    EXPECT_GT(std::ranges::max(out), 0.1f);
}

// The driver's `open` starts a game from under what the menu has open, as a quick second finger could: the
// language sheet and its download question, the gate before the settings, and the settings, where a language
// can be chosen too.
TEST_F(Packs, WhatTheMenuHadOpenGivesWayToAGameStartedUnderIt) {
    StartHindi();
    Choose("mr");
    // The taps open something in the menu, and `throughTheGate` says whether to go on past the
    // gate. `inside` names a button that can be pressed only while that thing is open. The two
    // ways through "settings" differ in just this: one stops at the gate, the other reaches the
    // settings.
    struct Way {
        std::vector<std::string> taps;
        bool throughTheGate;
        const char* inside;
    };
    for (const Way& way : {Way{{"language"}, false, "language pa"}, Way{{"settings"}, false, "Gate0"},
                           Way{{"settings"}, true, "SettingsLanguage"},
                           Way{{"language", "download pa"}, false, "DownloadConfirm"}}) {
        const std::string inside = way.inside;
        SCOPED_TRACE(inside);
        for (const std::string& name : way.taps) Tap(name);
        if (way.throughTheGate) PassGate();
        Target(inside);
        // Forgets the earlier ways' sounds, so that the letter heard below belongs to this game.
        driver->TakeHeard();
        driver->Open("tap_letter");
        EXPECT_FALSE(CanPress(inside));
        AnswerEveryRound();
        AwaitEndScreen();
        // None of the ways finishes choosing another language, so the one chosen at the start has
        // to remain.
        EXPECT_EQ(Assets::SpeechLanguage(), "mr");
        EXPECT_TRUE(HasHeard("letter." + Asked()));
        LeaveGame();
    }
}

TEST_F(Packs, ATileBelowAMegabyteTellsItsRealSize) {
    StartHindi();
    Choose("ta");
    std::int64_t bytes = 0;
    for (const Json& pack : Json::parse(Assets::ReadText("packs/ta.json"))) {
        if (pack.at("file") == "pairs.ta.pack") bytes = pack.at("size");
    }
    // A size above nought shows that the pack was found in the list.
    ASSERT_GT(bytes, 0);
    ASSERT_LT(bytes, 1'000'000);
    Tap("play");
    Tap("level 0");
    Tap("download pairs_egg");
    Target("DownloadConfirm");
    EXPECT_TRUE(ShowsText(fmt::format("It can be more than {:.2f}MB", static_cast<double>(bytes) / 1e6)));
    // Dividing in whole megabytes would turn such a size into this text.
    EXPECT_FALSE(ShowsText("It can be more than 0.00MB"));
}

TEST_F(Packs, ABadDownloadShowsTheFailureAndLeavesTheCacheSound) {
    StartHindi();
    Choose("gu");
    const auto starterPacks = CachedPacks();
    const std::string pack = Assets::ReadText("packs/tapletter.gu.pack");
    // In turn: a pack cut in half, one of full length with its last byte inverted, a refusal, and
    // no connection. The second has the right size, so only a check of its contents can tell that
    // it is bad.
    const HttpResponse replies[] = {
        {.status = 200, .body = pack.substr(0, pack.size() / 2)},
        {.status = 200, .body = pack.substr(0, pack.size() - 1) + static_cast<char>(~pack.back())},
        {.status = 403},
        HttpResponse::NoConnection("down"),
    };
    for (const HttpResponse& reply : replies) {
        wire.Answer("tapletter.gu.pack", reply);
        Open("tap_number");
        Tap("DownloadFailedOk");
        Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
        // The packs that came with the language must survive each failure.
        EXPECT_THAT(CachedPacks(), testing::IsSupersetOf(starterPacks));
        // Looking for the first half catches both damaged replies, as the second one begins with
        // the same bytes.
        for (const auto& file : CachedPacks())
            EXPECT_FALSE(data.Read(file).starts_with(pack.substr(0, pack.size() / 2)));
    }

    // A cached pack that has rotted is fetched again.
    wire.Restore();
    // Each file keeps its size, so the damage can be noticed only from the contents.
    for (const auto& file : starterPacks)
        data.Write(file, std::string(std::filesystem::file_size(file), 'x'));
    Open("tap_number");
    Answer(false);
    EXPECT_TRUE(HasHeard("nope"));
}

// A game that finds its pack lacking a clip it needs, or naming two alike, gives up before it begins.
struct PickyAboutItsPack : BaseSessionedGameManager {
    std::string wanted;
    // Tells whether the game got as far as Setup after its assets failed it.
    bool isSetUp = false;

    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override {
        using namespace Kuvo::Utils::IListExtensions;
        // An empty `wanted` adds the first clip a second time, so the dictionary meets the same
        // name twice. Otherwise the dictionary is sound and the lookup fails on the unknown name.
        // Either way this needs a pack with at least one clip.
        std::vector<AudioClip> twice = assets;
        if (wanted.empty()) twice.push_back(assets.front());
        Named(ToNameDictionary(twice), wanted.empty() ? assets.front().Name() : wanted);
    }
    void Setup() override {
        isSetUp = true;
        BaseSessionedGameManager::Setup();
    }
};

TEST_F(Packs, AGameWhosePackLacksAClipOrNamesOneTwiceGoesBackToTheMenuUnplayed) {
    StartHindi();
    Choose("kn");
    for (const std::string wanted : {"no.such.clip", ""}) {
        // The name is captured by value because the registered builder stays behind after this
        // turn of the loop has ended.
        Scenes().Register("Picky" + wanted, [wanted](Scene& scene) {
            AddGame<PickyAboutItsPack>(scene, Picture("tapletter/beach")).wanted = wanted;
        });
        for (GameSettings* game : driver->Games()) {
            if (game->productId == "tap_number") game->sceneName = "Picky" + wanted;
        }
        Open("tap_number");
        Tap("DownloadFailedOk");
        EXPECT_FALSE(Running<PickyAboutItsPack>().isSetUp);
        Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
        EXPECT_THAT(log.TakeProblems(), IsEmpty());
    }
}

TEST_F(Packs, BackAfterARestartWhoseContentFailedKeepsTheMainScene) {
    StartHindi();
    Choose("mr");
    Open("tap_number");
    AnswerEveryRound();
    AwaitEndScreen();
    wire.GoOffline();
    // CachedPacks has already gathered the paths into a list, so removing files does not disturb a
    // running directory walk. With the wire offline as well, the restart can get its content from
    // neither place.
    for (const auto& file : CachedPacks()) std::filesystem::remove(file);
    Tap("restart");
    Tap("DownloadFailedOk");
    Await("the menu", [this] { return CanPress("settings"); });
    // Gives a late unloading or loading of scenes time to show before they are counted.
    Wait(1);
    EXPECT_TRUE(Scenes().Find("Main") && Scenes().Find("Menu") && Scenes().All().size() == 2);
}

TEST_F(Packs, ACatalogueThatIsMissingOrReachesOutOfTheCacheIsAFailure) {
    // Builds a catalogue with a single pack, so that a bad file name or a bad hash is its only
    // flaw.
    const auto listing = [](const std::string& file, const std::string& hash) {
        const Json pack{{"file", file}, {"size", 1}, {"sha256", hash}, {"labels", {"Punjabi", "FreeGame"}}};
        return HttpResponse{.status = 200, .body = Json{{"packs", {pack}}}.dump()};
    };
    for (const HttpResponse& reply :
         {HttpResponse{.status = 404}, HttpResponse{.status = 200, .body = "<html>"},
          listing("../evil", std::string(64, 'a')), listing("a", "../../" + std::string(58, 'a'))}) {
        TemporaryFolder store;
        LoopbackServer server(0, [&](const HttpRequest&) { return reply; });
        options.configFile = store.Write("kuvo.conf", "content.url = " + server.BaseUrl() + "\n");

        StartHindi();
        Choose("pa");
        Tap("OfflineOk");
        Wait(0.5f);
        Open("tap_number");
        Target("DownloadFailedOk");
        // Not even the folder may appear, which shows that nothing from these catalogues was
        // written there.
        EXPECT_FALSE(data.Has("ContentCache"));
    }
}

TEST_F(Packs, APrivateBucketGetsEveryRequestSignedFromTheStart) {
    TemporaryFolder serverData;
    LocalCloud cloud(serverData.path, Engine::FindContentFolder() / "packs", "kuvo://signin");
    // The handler runs while the test goes on, so the list it fills is reached only under this
    // lock.
    std::mutex mutex;
    std::vector<std::string> unsigned_;
    // Takes the request by value because its address is changed before it is passed on.
    const LoopbackServer bucket(0, [&](HttpRequest request) {
        if (HeaderValue(request.headers, "Authorization").empty()) {
            const std::scoped_lock lock(mutex);
            unsigned_.push_back(request.url);
            return HttpResponse{.status = 403};
        }
        // Searches with the closing slash but replaces the part before it, so "/private-packs/a"
        // becomes "/packs/a". An address without that folder would make `replace` throw.
        request.url.replace(request.url.find("/private-packs/"), std::strlen("/private-packs"), "/packs");
        return cloud.Handle(request);
    });
    options.configFile = serverData.Write(
        "kuvo.conf", fmt::format("content.url = {}/private-packs\ncontent.bucket = private-packs\n"
                                 "content.accessKey = KEY\ncontent.secretKey = SECRET\n",
                                 bucket.BaseUrl()));
    StartHindi();
    Choose("ta");
    Open("tap_letter");
    AnswerEveryRound();
    AwaitEndScreen();
    EXPECT_TRUE(HasHeard("letter." + Asked()));
    // The bucket is still up at this point, so reading the list needs the lock too.
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(unsigned_, IsEmpty());
}

TEST(ContentSigning, OnlyRequestsToTheConfiguredHostAndBucketAreSigned) {
    const Config config =
        Config::Parse("content.bucket = packs\ncontent.accessKey = KEY\ncontent.secretKey = SECRET");
    // The first two name the bucket in the path and in the host. The others each differ from their
    // store in one respect: the host, the folder right after the host, and the scheme. In the
    // fourth the bucket's name does occur, but too late in the path to count.
    const struct {
        const char* store;
        const char* url;
        bool isSigned;
    } cases[] = {
        {"https://s3.example.com/packs", "https://s3.example.com/packs/a", true},
        {"https://packs.s3.example.com", "https://packs.s3.example.com/a", true},
        {"https://s3.example.com/packs", "https://evil.example.com/packs/a", false},
        {"https://s3.example.com/packs", "https://s3.example.com/other/packs/a", false},
        {"https://s3.example.com/packs", "http://s3.example.com/packs/a", false},
    };
    for (const auto& c : cases) {
        HttpRequest request{.url = c.url};
        Kuvo::Localization::AWS::BucketSigner(config, c.store, "eu-north-1").Sign(request);
        std::vector<std::string> names;
        for (const auto& [name, value] : request.headers) names.push_back(name);
        if (!c.isSigned) {
            EXPECT_THAT(names, IsEmpty()) << c.url;
            continue;
        }
        // ElementsAre also fixes the order, and the check below relies on Authorization coming
        // last.
        EXPECT_THAT(names,
                    ElementsAre("X-Amz-Content-SHA256", "content-type", "X-Amz-Date", "Authorization"));
        // The signature also covers the host, though it is not among the headers added here.
        EXPECT_THAT(request.headers.back().second,
                    HasSubstr("SignedHeaders=content-type;host;x-amz-content-sha256;x-amz-date,"));
    }
}

}  // namespace
