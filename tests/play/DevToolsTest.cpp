/*
 * Plays through the developer panel in the running app. A test starts the app with the panel
 * switched on through a settings file, opens one of its screens by taps, and judges the outcome by
 * the screen's log and texts, the requests on the wire and the files left in folders. Settings are
 * read from a file that must be written before the start, so folders and loopback servers are set
 * up first and their paths and addresses passed in. Each test ends by taking the logged problems
 * and expecting none.
 */
#include "devtools/ContentTests.h"
#include "devtools/ExportTables.h"
#include "devtools/TestEestiEmailCollect.h"
#include "devtools/TestUserDataCvs.h"
#include "framework/DevTestTool.h"
#include "localcloud/LoopbackServer.h"
#include "platform/Json.h"
#include "platform/ScriptedDesktop.h"
#include "profiles/PlayerProfileDataManager.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"
#include "support/Wire.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Each pair holds the label of a panel button and the name of the screen it opens. The name with
// "Close" added is the button that shuts the screen: "Cloud" opens RestTest, and "RestTestClose"
// leaves it.
constexpr const char* SCREENS[][2] = {
    {"Statistics", "StatisticsExport"}, {"Account", "AccountTest"},   {"Cloud", "RestTest"},
    {"Local data", "ProfileDataTest"},  {"Downloads", "DownloadTest"}, {"Packs", "PackTest"},
    {"Pitch", "PitchTest"},             {"Schools", "SchoolContacts"},
};

struct DevTools : PlayTest {
    // Starts with the developer panel switched on, and the other settings given.
    void StartWithPanel(const std::string& edition = "English", const std::string& settings = "") {
        // The panel's own setting ends its line, so the caller's settings start on a fresh one;
        // several settings need a line break between them.
        options.configFile = data.Write("kuvo.conf", "developer.panel = on\n" + settings);
        Start(edition);
        wire.Attach();
    }
    // The panel may still be open from an earlier screen, so "dev" is tapped only when the wanted
    // button cannot be pressed yet. Target's result is dropped: it is called to find the screen's
    // close button before the test goes on.
    void OpenScreen(const std::string& button, const std::string& screen) {
        if (!CanPress(button)) Tap("dev");
        Tap(button);
        Target(screen + "Close");
        Wait(0.2f);
    }
    // The name must belong to an object below the panel that carries a text, because the child
    // found is used directly.
    Text& TextOf(const std::string& name) const { return Shell().dtt->object().FindChild(name)->Get<Text>(); }
    // The answer refers to the log inside the screen itself, so it is good only while that screen
    // exists.
    const LogView& LogOf(const std::string& screen) const {
        return *Shell().dtt->object().FindChild(screen)->FindBelow<LogView>();
    }
    // The log is looked up again at each poll, so no reference to it is held while the app runs
    // on.
    void AwaitLog(const std::string& screen, const std::string& line) {
        Await("the line " + line, [&] { return LogOf(screen).Shows(line); });
    }
    // Typing goes to whatever has the focus, hence the tap first. Text already in the field is not
    // cleared; a caller who wants to replace it must delete it beforehand.
    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        driver->Type(text);
    }

    Wire wire;
};

TEST_F(DevTools, OnlyTheSettingShowsThePanelAndEachScreenOpensFromIt) {
    Start();
    // A button that came up late would be missed by a check right after the start.
    Wait(1);
    EXPECT_FALSE(CanPress("dev")) << "the editions keep the panel off";

    StartWithPanel();
    for (const auto& [button, screen] : SCREENS) {
        OpenScreen(button, screen);
        // "Statistics" is a button of the panel itself, so whether it can be pressed tells whether
        // the panel is showing.
        EXPECT_FALSE(CanPress("Statistics")) << "the panel makes way for " << button;
        Tap(std::string(screen) + "Close");
        Wait(0.5f);
        EXPECT_FALSE(CanPress(std::string(screen) + "Close")) << button;
        EXPECT_TRUE(CanPress("Statistics")) << "closing " << button << " brings the panel back";
    }
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, TheExporterWritesTheReportWhenItOpensAndTheScoresByItsButton) {
    TemporaryFolder tables;
    WriteExportTables(tables);
    StartWithPanel("English", fmt::format("developer.exportFolder = {}\ndeveloper.scoresFolder = {}/scores\n",
                                          tables.path.string(), tables.path.string()));
    OpenScreen("Statistics", "StatisticsExport");
    AwaitLog("StatisticsExport", "Success! Wrote lines: 4");
    // The expected report is built from the years since 2019, for instance 6 in 2025, so the
    // comparison holds in any year. No button has been tapped yet: opening the screen alone wrote
    // the file.
    EXPECT_EQ(tables.Read(Kuvo::TestUserDataCvs::FullReportName()),
              ExpectedFullReport(DateTime::Now().LocalYear() - 2019));
    EXPECT_FALSE(tables.Has("scores/game_difficulties.csv"));
    Tap("Game scores");
    Await("the scores", [&] { return tables.Has("scores/game_difficulties.csv"); });
    EXPECT_EQ(tables.Read("scores/game_difficulties.csv"), "gameId,score,ourdif\npairs_egg,75,1\nmoney_chick,0,20\n");

    // Two more bytes at the end of one table are enough to stop the next export. The first report
    // is removed as well, so that one found afterwards could only come from this second run.
    tables.Write("profiles.ion", tables.Read("profiles.ion") + " \n");
    std::filesystem::remove(tables.path / Kuvo::TestUserDataCvs::FullReportName());
    Tap("Export");
    AwaitLog("StatisticsExport", "The export stopped");
    EXPECT_FALSE(tables.Has(Kuvo::TestUserDataCvs::FullReportName()));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, TheAccountScreenSignsUpInAndOutWithTheStandIn) {
    StartWithPanel("Estonian");
    OpenScreen("Account", "AccountTest");
    Fill("Sign-up e-mail", "dev@example.com");
    Fill("Sign-up password", "a long password");
    Tap("Register");
    Await("the sign-up", [&] { return ShowsText("Signed up"); });
    Tap("Web login");
    // An assertion, since the next line reads the first element and needs it to exist.
    ASSERT_THAT(Platform::Current().Scripted().openedLinks, SizeIs(1));
    EXPECT_THAT(Platform::Current().Scripted().openedLinks[0], HasSubstr("/login?response_type=code"));

    Fill("E-mail", "dev@example.com");
    Fill("Password", "a wrong password");
    Tap("Log in");
    AwaitLog("AccountTest", "AWS AuthenticationManager");
    // A sign-in that wrongly succeeded gets two seconds to bring up "Log out" before its absence
    // is checked.
    Wait(2);
    EXPECT_FALSE(CanPress("Log out")) << "a failed sign-in changes nothing";
    Tap("Password");
    // One press for each character of "a wrong password", which has 16; fewer would leave its
    // beginning in front of the new one.
    for (int i = 0; i < 16; ++i) driver->Press(Key::Backspace);
    driver->Type("a long password");
    Tap("Log in");
    // Being able to tap this shows that the right password got in, as the button could not be
    // pressed after the failed try.
    Tap("Log out");
    Target("Guest");
    Tap("Guest");
    Tap("Log out");
    Wait(2);
    EXPECT_TRUE(CanPress("Log out")) << "a guest has nobody to sign out, and the screen stays";
    EXPECT_FALSE(LogOf("AccountTest").Shows("a long password"));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, TheCloudProfilesScreenPostsReadsListsAndDeletes) {
    StartWithPanel();
    OpenScreen("Cloud", "RestTest");
    Tap("Get");
    Wait(1);
    EXPECT_THAT(wire.To("/userprofiles"), IsEmpty()) << "nothing to read before a post";
    Tap("Post");
    // One tap on "Post" sends all three requests. The exact count matters below, where the later
    // calls are picked out by their index.
    Await("three posts", [&] { return wire.To("/userprofiles").size() == 3; });
    Wait(1);
    const std::vector<HttpRequest> posts = wire.To("/userprofiles");
    EXPECT_THAT(posts[0].body, HasSubstr("\"asdasd\""));
    EXPECT_THAT(posts[1].body, HasSubstr("\"bsdbsd\""));
    EXPECT_THAT(posts[2].body, HasSubstr("\"teineprofiil\""));
    // The id stands in the body of the second post, which marks it as a change to a stored
    // profile. The same id must come back in the paths of the single read and the delete.
    const std::string id = TextAt(ParseJson(posts[1].body), "id");
    ASSERT_FALSE(id.empty()) << "the second post changes the first profile";
    for (const char* button : {"Get", "Get all", "Delete"}) Tap(button);
    // The three posts are still counted, so three more calls make 6, and the new ones are at 3, 4
    // and 5 in the order of the taps.
    Await("the delete", [&] { return wire.To("/userprofiles").size() == 6; });
    const std::vector<HttpRequest> calls = wire.To("/userprofiles");
    // The address is cut from "/userprofiles" on, so the comparison does not depend on which
    // server the app talks to.
    EXPECT_EQ(calls[3].method + " " + calls[3].url.substr(calls[3].url.find("/userprofiles")), "GET /userprofiles/" + id);
    EXPECT_EQ(calls[4].method, "GET");
    EXPECT_EQ(calls[5].method + " " + calls[5].url.substr(calls[5].url.find("/userprofiles")),
              "DELETE /userprofiles/" + id);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, TheProfileDataChecksPassAndLeavingMakesTheChildsDataActiveAgain) {
    StartWithPanel();
    // Added before the screen opens, so that there is a child's profile for the app to return to
    // when the screen closes.
    const std::string child = AddChild();
    OpenScreen("Local data", "ProfileDataTest");
    for (const char* button : {"Create", "Select 1", "Select 2", "Delete", "Game round"}) Tap(button);
    AwaitLog("ProfileDataTest", "The game round checks have run");
    EXPECT_FALSE(log.Holds("failure")) << log.Text();
    // Both files are checked while the screen is open, because closing it removes everything named
    // after test-1.
    EXPECT_TRUE(data.Has("ProfileData/kuvo_profile_test-1-gr-2.dat"));
    EXPECT_FALSE(data.Has("ProfileData/kuvo_profile_test-1-dl.dat"));

    Tap("ProfileDataTestClose");
    Wait(1);
    EXPECT_EQ(Shell().ppm->ppdm->ActiveProfileData()->profileId, child);
    for (const auto& file : std::filesystem::directory_iterator(data.path / "ProfileData"))
        EXPECT_THAT(file.path().filename().string(), testing::Not(HasSubstr("test-1"))) << "left behind";
    // A real game played afterwards shows where new sessions go: one filed session means the
    // checks did not leave a test profile active.
    Open("tap_number");
    LeaveGame();
    EXPECT_THAT(FiledSessions(), SizeIs(1)) << "the game is the child's";
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, TheDownloadTimerTimesBothArchivesAndLogsABoundedExcerpt) {
    std::string archive = "PK\x03\x04";
    // The 4 bytes of the header and these 5000 make the 5004 that the screen reports. The loop
    // runs through every byte value, so the excerpt meets zeros, line breaks and other control
    // characters.
    for (int i = 0; i < 5000; ++i) archive += static_cast<char>(i % 256);
    LoopbackServer server(0, [&](const HttpRequest& request) {
        if (request.url.find("/store/") == std::string::npos && request.url.find("/cdn/") == std::string::npos)
            return HttpResponse{.status = 404};
        return HttpResponse{.status = 200, .body = archive};
    });
    StartWithPanel("English", fmt::format("developer.storeArchiveUrl = {0}/store/FolkloreVideos.zip\n"
                                          "developer.cdnArchiveUrl = {0}/cdn/FolkloreVideos.zip\n",
                                          server.BaseUrl()));
    OpenScreen("Downloads", "DownloadTest");
    Tap("Both");
    Await("both downloads", [&] {
        return TextOf("store info").text == "Success! dl size 5004" &&
               TextOf("network info").text == "Success! dl size 5004";
    });
    EXPECT_THAT(TextOf("store time").text, testing::EndsWith("s"));
    EXPECT_EQ(wire.To("FolkloreVideos.zip").size(), 2u);
    const LogView& lines = LogOf("DownloadTest");
    // The header's two unprintable bytes appear as dots, which gives "PK..".
    ASSERT_TRUE(lines.Shows("Success, API call complete! 5004 bytes: PK.."));
    for (const std::string& line : lines.Lines()) {
        EXPECT_LE(line.size(), LogView::LINE_LENGTH + 3);
        // Where char is signed, bytes from 128 up are negative and fail this check too, so they
        // must have been replaced as well.
        EXPECT_TRUE(std::ranges::all_of(line, [](char c) { return c >= ' '; })) << line;
    }
    EXPECT_EQ(Kuvo::AWSCloudFrontTest::Excerpt(archive).size(), Kuvo::AWSCloudFrontTest::EXCERPT_LENGTH + 3);

    // From here the wire answers in place of the loopback server, which would still send the
    // archive.
    wire.Answer("/cdn/", HttpResponse{.status = 404, .body = "gone"});
    Tap("Network");
    Await("the failure", [&] { return TextOf("network info").text == "Loading failed..."; });
    EXPECT_TRUE(lines.Shows("API call failed: 404"));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, ThePackTestLoadsItsPackThroughTheBundleHook) {
    StartWithPanel();
    OpenScreen("Packs", "PackTest");
    AwaitLog("PackTest", "Loaded 1 assets: devtools.packtest");
    const LogView& lines = LogOf("PackTest");
    EXPECT_TRUE(log.Holds("Starting AWS Hindi EmotionsGame"));
    EXPECT_TRUE(lines.Shows("LoadFromBundle"));
    EXPECT_TRUE(lines.Shows("/packs/devtools.packtest.ogg"));
    Tap("PackTestClose");
    // Trouble caused by closing the screen needs a moment to reach the log before the problems are
    // taken.
    Wait(0.5f);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, ThePitchSlidersMoveTogether) {
    StartWithPanel();
    OpenScreen("Pitch", "PitchTest");
    const Seen main = Target("masterPitch");
    // The drag ends 20 beyond the slider's right end, so the value stops at its maximum, 2.00, and
    // the bend follows to 1 / 2.00 = 0.50.
    driver->Drag(main.Center(), {main.rect.max.x + 20, main.Center().y});
    Wait(0.2f);
    EXPECT_TRUE(ShowsText("2.00") && ShowsText("0.50"));
    EXPECT_FLOAT_EQ(Target("pitchBend").object->Get<DevSlider>().Value(), 0.5f);
    const Seen bend = Target("pitchBend");
    driver->Tap({bend.rect.max.x - 1, bend.Center().y});
    Wait(0.2f);
    EXPECT_TRUE(ShowsText("2.00") && !ShowsText("0.50")) << "the bend alone changes nothing else";
    // Past the left end the main pitch stops at 0.50 and takes the bend back with it, to 1 / 0.50
    // = 2.00.
    driver->Drag(main.Center(), {main.rect.min.x - 20, main.Center().y});
    Wait(0.2f);
    EXPECT_TRUE(ShowsText("0.50") && ShowsText("2.00")) << "never below its least, which is above 0";
    AwaitLog("PitchTest", "bend changed");
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DevTools, TheSchoolCollectorEncodesIdsWaitsForEveryAnswerAndWritesSafeRows) {
    TemporaryFolder schools;
    // The children come once as a list and once as an object with named members, and the ids as a
    // number or as text. The entry without children adds no id, so four are expected.
    schools.Write("haridusasutusedjson.txt",
                  R"([{"child_objects": [{"id": 101}, {"id": "a b/c"}]},
                      {"child_objects": {"x": {"id": "7"}, "y": {"id": "gone"}}},
                      {"name": "no children"}])");
    std::vector<std::string> asked;
    std::mutex lock;
    LoopbackServer server(0, [&](const HttpRequest& request) {
        // Held for the whole answer, so requests are handled one at a time and the list of
        // addresses cannot be changed by two at once.
        const std::scoped_lock hold(lock);
        asked.push_back(request.url.substr(request.url.find("/records/")));
        if (request.url.ends_with("/101.et.json"))
            return HttpResponse{.status = 200, .body = R"({"title": "Kool, Tartu", "e_mail": "kool@example.ee"})"};
        // The space and the slash of the id "a b/c" must arrive encoded, or the slash would split
        // it into two path segments. The answer is JSON wrapped in parentheses and must still
        // yield a row. The raw string needs its own delimiter because the title contains a
        // parenthesis followed by a quote, which would end a plain one.
        if (request.url.ends_with("/a%20b%2Fc.et.json"))
            return HttpResponse{.status = 200, .body = R"x({"title": "=HYPERLINK(1)", "e_mail": "x@example.ee"})x"};
        if (request.url.ends_with("/7.et.json")) return HttpResponse{.status = 200, .body = R"(["not a record"])"};
        return HttpResponse{.status = 404};
    });
    schools.Write("haridusasutused_emails.csv", "kept until written\n");
    StartWithPanel("English", fmt::format("developer.schoolsFolder = {}\ndeveloper.schoolsUrl = {}/records/\n",
                                          schools.path.string(), server.BaseUrl()));
    OpenScreen("Schools", "SchoolContacts");
    EXPECT_EQ(schools.Read("haridusasutused_emails.csv"), "kept until written\n") << "an existing file stays";
    EXPECT_EQ(schools.Read("haridusasutused_ids.txt"), "101\na b/c\n7\ngone\n");
    EXPECT_FALSE(CanPress("Write")) << "not before every answer is in";

    Wait(Kuvo::TestEestiEmailCollect::MAX_WAIT + 2);
    // Compared without regard to order, as the requests need not arrive in the order of the ids.
    EXPECT_THAT(asked, testing::UnorderedElementsAre("/records/101.et.json", "/records/a%20b%2Fc.et.json",
                                                      "/records/7.et.json", "/records/gone.et.json"));
    Tap("Write");
    Wait(0.5f);
    const std::string rows = schools.Read("haridusasutused_emails.csv");
    EXPECT_THAT(rows, HasSubstr("\"Kool, Tartu\", kool@example.ee\n"));
    // A cell that begins with "=" is read as a formula by spreadsheets; the apostrophe in front
    // keeps it text.
    EXPECT_THAT(rows, HasSubstr("'=HYPERLINK(1), x@example.ee\n"));
    // Of four answers, the one that is no record and the 404 give no row. Two line ends also show
    // that the earlier content of the file was replaced, not added to.
    EXPECT_EQ(std::ranges::count(rows, '\n'), 2);
    EXPECT_TRUE(LogOf("SchoolContacts").Shows("Error: "));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// The folder holds no list of schools, so reading it fails, yet the e-mail file must be there and
// empty.
TEST_F(DevTools, TheSchoolCollectorCreatesItsFileOnlyWhenItIsMissing) {
    TemporaryFolder schools;
    StartWithPanel("English", fmt::format("developer.schoolsFolder = {}\ndeveloper.schoolsUrl = http://127.0.0.1:9/\n",
                                          schools.path.string()));
    OpenScreen("Schools", "SchoolContacts");
    EXPECT_TRUE(schools.Has("haridusasutused_emails.csv"));
    EXPECT_EQ(schools.Read("haridusasutused_emails.csv"), "");
    AwaitLog("SchoolContacts", "The list of schools cannot be read");
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
