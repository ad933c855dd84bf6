/*
 * Plays games against a scripted backend and checks what is left in the child's file, in the
 * requests sent and in the backend's tables. A game runs from StartGameSession through its rounds
 * to EndGameSession, is written to the file of the loaded child, and is posted under its app
 * session. Its id stays empty until the backend has answered, which is how the tests tell sent
 * games from unsent ones. Load has to come before Play, since games go to the child loaded last.
 */
#include "cloud/AWSJsonUtils.h"
#include "cloud/CloudTest.h"
#include "platform/Json.h"

using namespace Kuvo::Profile;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct StatisticsRecorder : CloudTest {
    void SetUp() override {
        Start();
        mia = NewChild();
    }

    void Load(const ProfilePtr& child) {
        ppdm->LoadProfileDataToActive(*child);
        Wait(2);
    }

    void Play(const std::string& game) {
        ppdm->StartGameSession({.productId = game}, "", false);
        Wait(0.1f);
        ppdm->EndGameSession(GameSessionStatus::Finished);
    }

    std::string FileOf(const ProfilePtr& child) {
        return PlayerProfileDataCache::FileNameToUseForData(child->id);
    }

    // The games in a child's file, oldest first; "*" marks those not yet sent.
    std::vector<std::string> Filed(const ProfilePtr& child) {
        PlayerProfileDataCache filed(child->id);
        filed.LoadFromJson(data.Read(FileOf(child)));
        std::vector<std::string> games;
        // The newest game comes first here, so inserting at the front turns the list round; 1000
        // is far above what these tests play.
        for (const auto& session : filed.GetLatestGameSessions(1000)) {
            games.insert(games.begin(), session->gameId + (session->id.empty() ? "*" : ""));
        }
        return games;
    }

    // The games in a child's file, oldest first, each as "id status rounds".
    std::vector<std::string> FiledPlays(const ProfilePtr& child) {
        std::vector<std::string> plays;
        const Json filed = ParseJson(data.Read(FileOf(child)));
        for (const Json& appSession : filed.at("localAppSessions")) {
            for (const Json& game : appSession.at("gameSessions")) {
                plays.push_back(fmt::format("{} {} {}", game.at("gameId").get<std::string>(),
                                            game.at("status").get<std::string>(), game.at("rounds").size()));
            }
        }
        return plays;
    }

    void PlayRounds(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            ppdm->StartGameSessionRound();
            ppdm->EndGameSessionRound(1, 0, 1);
        }
    }

    ProfilePtr mia;
};

// Times and ids differ from run to run.
std::string Masked(const std::string& json) {
    // Flattening gives every value a path such as /localAppSessions/0/id. Paths are matched by
    // their end, so "ofileId" takes in both profileId and currentProfileId, while gameId stays
    // readable.
    Json flat = ParseJson(json).flatten();
    std::string masked = json;
    for (const auto& [path, value] : flat.items()) {
        // A null is no string and stays as it is, so an id not yet given still shows in the masked
        // text.
        if (!value.is_string() ||
            !(path.ends_with("Time") || path.ends_with("/id") || path.ends_with("ofileId")))
            continue;
        const std::string text = value;
        // Each pass replaces the first match still left, so an id that stands in two fields is
        // masked by two passes.
        masked.replace(masked.find(text), text.size(), path.ends_with("Time") ? "T" : "ID");
    }
    return masked;
}

TEST_F(StatisticsRecorder, BodiesAndTheFileHaveTheirExactForm) {
    Load(mia);
    EXPECT_EQ(Masked(data.Read(FileOf(mia))), R"({"profileId":"ID","localAppSessions":[]})");
    ppdm->StartGameSession({.productId = "tracing"}, "pairs", true, "A-E");
    ppdm->StartGameSessionRound();
    ppdm->EndGameSessionRound(4, 1, 9);
    // b and a were missed twice and c once: the list is filed without repeats, the most missed
    // first.
    ppdm->SortAndSaveWrongAnswersList({"b", "c", "a", "b", "a"});
    ppdm->EndGameSession(GameSessionStatus::Finished);
    // Leaves time for the reply to the game's post, so that the closing body carries the game's id
    // where the game's own body had null.
    Wait(1);
    ppdm->EndAppSession();
    Wait(1);

    const auto game = [](const char* id) {
        return fmt::format(
            R"({{"id":{},"gameId":"tracing","gameSubGroupId":"A-E","previousGameId":"pairs","fromRecommendation":true,)"
            R"("startTime":"T","endTime":"T","status":"Finished","currentProfileId":"ID","rounds":[{{"startTime":"T",)"
            R"("endTime":"T","correctAnswersCount":4,"incorrectAnswersCount":1,"totalClicksCount":9,)"
            R"("gameSessionId":null}}],"incorrectAnswerList":["b","a","c"],"appSessionId":null}})",
            id);
    };
    const std::string device =
        R"("deviceModel":"Scripted","deviceType":"Desktop","operatingSystem":"Linux","appVersion":"1.2.3",)";
    const std::string ended = R"({"id":"ID","startTime":"T","endTime":"T",)" + device +
                              R"("gameSessions":[)" + game(R"("ID")") + R"(],"profileId":null})";
    const auto posts = wire.To("/usersessions/" + mia->id);
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(Masked(posts[0].body), R"({"id":null,"startTime":"T","endTime":null,)" + device +
                                         R"("gameSessions":[],"profileId":null})");
    EXPECT_EQ(Masked(posts[1].body), game("null"));
    // The game is posted under the id that the backend gave its app session, so its post has to
    // follow the first reply.
    EXPECT_EQ(posts[1].url, posts[0].url + "/" + Stored("SELECT id FROM app_sessions"));
    EXPECT_EQ(Masked(posts[2].body), ended);
    EXPECT_EQ(Masked(data.Read(FileOf(mia))), R"({"profileId":"ID","localAppSessions":[)" + ended + "]}");
}

TEST(DateTime, IsWrittenAsLocalTimeWithAShortFraction) {
    // POSIX counts the offset westward, so -5:30 means 5 hours 30 minutes ahead of UTC.
    // 09:30:12.250+03:00 is 06:30:12.25 in UTC and 12:00:12.25 here. A time without an offset is
    // read as local, and 199 ns are cut, not rounded, to seven decimals, which leaves 100 ns.
    setenv("TZ", "XXX-5:30", 1);
    tzset();
    for (const auto& [read, written] :
         {std::pair{"2024-05-01T09:30:12.250+03:00", "2024-05-01T12:00:12.25+05:30"},
          {"2024-05-01T23:00:10Z", "2024-05-02T04:30:10+05:30"},
          {"2024-05-01T09:30:00.000000199", "2024-05-01T09:30:00.0000001+05:30"}}) {
        EXPECT_EQ(DateTime::Parse(read).value().ToIso8601(), written);
    }
    EXPECT_FALSE(DateTime::Parse("2024-05-01T09:30:12 and more"));
    // Later tests in the same process would otherwise keep this zone.
    unsetenv("TZ");
    tzset();
}

TEST_F(StatisticsRecorder, WhatAFailingBackendMissedIsSentAtTheNextLoad) {
    Load(mia);
    // The last reply has a good status but holds no JSON, and must count as a failure too.
    for (const HttpResponse& failure :
         {HttpResponse::NoConnection("down"), {.status = 500}, {.status = 200, .body = "<html>"}}) {
        wire.Answer("/api/", failure);
        Play("game");
        ppdm->StartAppSession();
        Wait(1);
    }
    EXPECT_THAT(Filed(mia), ElementsAre("game*", "game*", "game*"));
    wire.Restore();
    Start();
    Load(mia);
    EXPECT_THAT(Filed(mia), ElementsAre("game", "game", "game"));
    EXPECT_EQ(Stored("SELECT count(*) FROM game_sessions"), "3");
}

TEST_F(StatisticsRecorder, SlowRepliesNeitherMixChildrenNorUndoNewerSaves) {
    const ProfilePtr tom = NewChild("Tom"), ada = NewChild("Ada");
    Load(mia);
    wire.holdsReplies = true;
    Play("first");
    EXPECT_THAT(Filed(mia), ElementsAre("first*"));
    for (const auto& [child, game] : {std::pair{tom, "toms"}, {mia, "second"}, {ada, "adas"}}) {
        Load(child);
        Play(game);
    }
    // Leaves a game open under Ada, so that her file would come back if the open game were still
    // saved after her deletion.
    ppdm->StartGameSession({.productId = "open"}, "", false);
    ppdm->DeleteProfileData(ada->id);
    Load(tom);
    wire.holdsReplies = false;
    Wait(2);

    // The late reply for "first" reaches a file that by now holds "second" as well; it may add the
    // id but must not bring back the older list.
    EXPECT_THAT(Filed(mia), ElementsAre("first", "second*"));
    EXPECT_THAT(Filed(tom), ElementsAre("toms"));
    EXPECT_FALSE(data.Has(FileOf(ada)));
    EXPECT_EQ(Stored("SELECT count(*) FROM game_sessions"), "2");
}

TEST_F(StatisticsRecorder, AGameThatAFullDiscRefusedIsWrittenOnceThereIsRoom) {
    Load(mia);
    {
        const Files::WriteFault fullDisc([](const auto&) { return true; });
        Play("game");
        // With no child loaded any more, the refused game has to be kept and tried again apart
        // from the active data.
        ppdm->ClearActiveProfileData();
        Wait(10);
    }
    EXPECT_THAT(Filed(mia), IsEmpty());
    Wait(4);
    EXPECT_THAT(Filed(mia), ElementsAre("game"));
}

TEST_F(StatisticsRecorder, TrimmingKeepsFiftySentGamesAndEveryUnsentOne) {
    PlayerProfileDataCache earlier(mia->id);
    earlier.localAppSessions = {std::make_shared<AppSession>(), std::make_shared<AppSession>()};
    // Games 0 and 1 are unsent, and the 53 from 2 to 54 are sent. Trimming drops the oldest three
    // of the sent ones, 2 to 4, which leaves 50 + 2 = 52, with 5 next after the unsent.
    for (int number = 0; number < 55; ++number) {
        earlier.localAppSessions[1]->gameSessions.push_back(std::make_shared<GameSession>(
            GameSession{.id = number < 2 ? "" : "sent", .gameId = std::to_string(number)}));
    }
    data.Write(FileOf(mia), earlier.ToJson());
    // Online, the load would send games 0 and 1, and they would no longer count as unsent.
    wire.GoOffline();
    Load(mia);
    const auto kept = Filed(mia);
    ASSERT_EQ(kept.size(), 52u);
    EXPECT_THAT(std::vector(kept.begin(), kept.begin() + 3), ElementsAre("0*", "1*", "5"));
    EXPECT_EQ(ppdm->GetProfileLatestGameSessions(mia->id).size(), 51u);
    EXPECT_EQ(ppdm->GetProfileLatestGameSessions(mia->id).front()->gameId, "54");
}

TEST_F(StatisticsRecorder, ADamagedFileIsSetAsideAndABadIdNamesNoFile) {
    data.Write(FileOf(mia), R"({"profileId":"x","localAppSessions":[{"gameSessions":[{"status":"Odd"}]}]})");
    Load(mia);
    Play("game");
    EXPECT_THAT(data.Read(FileOf(mia) + ".damaged"), testing::HasSubstr("Odd"));

    // None of these ids may name a file. Mia was loaded before them, so a stray save could also
    // turn up among her games.
    for (const char* id : {"", ".", "..", "../escape"}) {
        ppdm->LoadProfileDataToActive({.id = id});
        Play("nobodys");
        ppdm->DeleteProfileData(id);
    }
    EXPECT_THAT(Filed(mia), ElementsAre("game"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path / "ProfileData"), {}), 2);
}

TEST_F(StatisticsRecorder, AnyDamagedFileIsSetAsideWhole) {
    // The last text is given with its length, because a plain literal would end at its zero byte.
    const std::string damaged[] = {
        "",
        "{",
        "[]",
        "null",
        R"({"localAppSessions":5})",
        R"({"localAppSessions":[{"gameSessions":[{"startTime":"yesterday"}]}]})",
        std::string("\0\x7f\xff", 3),
    };
    for (const std::string& text : damaged) {
        const ProfilePtr child = NewChild();
        data.Write(FileOf(child), text);
        Load(child);
        Play("game");
        EXPECT_EQ(data.Read(FileOf(child) + ".damaged"), text) << text;
        // Play does not wait for the reply to its post, so the game may or may not carry its star.
        EXPECT_THAT(Filed(child), ElementsAre(testing::StartsWith("game"))) << text;
    }
}

TEST_F(StatisticsRecorder, OnlyALongPauseOutsideAGameStartsANewAppSession) {
    Load(mia);
    const auto appSessionsAfterPause = [this](float seconds) {
        engine->SetPaused(true);
        Wait(seconds);
        engine->SetPaused(false);
        return ppdm->ActiveProfileData()->localAppSessions.size();
    };
    EXPECT_EQ(appSessionsAfterPause(29), 1u);
    EXPECT_EQ(appSessionsAfterPause(31), 2u);
    Play("done");
    ppdm->StartGameSession({.productId = "open"}, "", false);
    EXPECT_EQ(appSessionsAfterPause(31), 2u);

    Stop();
    EXPECT_THAT(data.Read(FileOf(mia)), testing::HasSubstr("Unfinished"));
}

TEST_F(StatisticsRecorder, AGameUnderWayIsOnTheDiscAsUnfinishedButPostedOnlyOnceClosed) {
    Load(mia);
    ppdm->StartGameSession({.productId = "game"}, "", false);
    // No Wait comes before the next three checks of the file, so it must be up to date at once
    // after a pause and after each round.
    engine->SetPaused(true);
    EXPECT_THAT(FiledPlays(mia), ElementsAre("game Unfinished 0"));
    engine->SetPaused(false);
    PlayRounds(1);
    EXPECT_THAT(FiledPlays(mia), ElementsAre("game Unfinished 1"));
    PlayRounds(2);
    EXPECT_THAT(FiledPlays(mia), ElementsAre("game Unfinished 3"));
    Wait(1);
    EXPECT_EQ(Stored("SELECT count(*) FROM game_sessions"), "0");
    ppdm->EndGameSession(GameSessionStatus::Finished);
    Wait(1);
    EXPECT_THAT(FiledPlays(mia), ElementsAre("game Finished 3"));
    EXPECT_EQ(Stored("SELECT count(*) FROM game_sessions"), "1");

    // A game dropped with an app session that has no other leaves the disc as well.
    ppdm->StartAppSession();
    ppdm->StartGameSession({.productId = "dropped"}, "", false);
    PlayRounds(1);
    EXPECT_THAT(FiledPlays(mia), ElementsAre("game Finished 3", "dropped Unfinished 1"));
    ppdm->EndAppSession();
    EXPECT_THAT(FiledPlays(mia), ElementsAre("game Finished 3"));
}

TEST_F(StatisticsRecorder, WithoutDataCollectionOnlyAppSessionsArePosted) {
    settings.profileLocaleSettings.hasDataCollectionEnabled = false;
    Load(mia);
    Play("game");
    EXPECT_THAT(ppdm->GetProfileLatestGameSessions(mia->id), IsEmpty());
    // The one post is the app session's; the game is neither sent nor listed.
    EXPECT_EQ(wire.To("/usersessions/").size(), 1u);
}

}  // namespace
