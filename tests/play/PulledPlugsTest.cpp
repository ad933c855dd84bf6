// Whatever happens to the process, the disc or the servers, the app starts again and has lost nothing.

#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "engine/assets/Texture.h"
#include "localcloud/LoopbackServer.h"
#include "localization/LocalizationService.h"
#include "platform/Json.h"
#include "play/FirstGames.h"
#include "profiles/PlayerProfileManager.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

class PulledPlugs : public FirstGames {
protected:
    static constexpr const char* FOLDER_VARIABLE = "KUVO_TEST_DATA";

    // Saves one of everything: packs, which only the Indian edition has, a child, a game and a picture.
    void PlayADay(const std::function<void()>& onGameFinished = [] {}) {
        PlayFromAPack();
        Start();
        if (!Shell().ppm->HasActiveProfile())
            Shell().ppm->SaveOpenProfile(std::make_shared<Kuvo::Profile::PlayerProfile>());
        Wait(1);
        Shell().ppm->SelectProfile(Shell().ppm->context.localProfiles.profiles.at(0));
        Wait(1);

        Open("tap_number");
        AnswerEveryRound();
        AwaitEndScreen();
        onGameFinished();
        LeaveGame();

        Open("drawing");
        Tap("Color1");
        driver->Drag(options.screenSize * 0.4f, options.screenSize * 0.6f, 0.1f);
        Tap("Save");
        Tap("Accept");
        Wait(0.2f);
    }

    // Plays in the killer's folder, and tells of each write as it begins and of the finished game.
    void BeTheVictim(const fs::path& folder) {
        fs::remove(data.path);
        fs::create_directory_symlink(folder, data.path);
        const auto tell = [](std::string_view line) {
            return write(STDOUT_FILENO, line.data(), line.size()) < 0;
        };
        const Files::WriteFault announcer([&](const fs::path&) { return tell("writing\n"); });
        PlayADay([&] { tell("finished\n"); });
        Quit();
    }

    // Every file is whole. Answers how many finished games the statistics hold.
    int CheckFiles() {
        std::vector<std::string> games;
        for (const fs::path& file : StoredFiles()) {
            SCOPED_TRACE(file);
            const std::string bytes = data.Read(file);
            EXPECT_FALSE(file.extension().string().starts_with(".damaged"));
            if (file.extension() == ".json") EXPECT_TRUE(TryParseJson(bytes).is_object());
            if (file.extension() == ".pack") EXPECT_EQ(Crypto::Sha256Hex(bytes), file.stem());
            if (file.extension() == ".dat") CollectFinishedGames(ParseJson(bytes), games);
            if (file.extension() != ".png") continue;
            EXPECT_TRUE(Texture::Decode(bytes));
            EXPECT_TRUE(Texture::Decode(data.Read(fs::path(file).replace_extension() += "_preview.jpg")));
        }
        EXPECT_EQ(std::set(games.begin(), games.end()).size(), games.size()) << "a game is there twice";
        return static_cast<int>(games.size());
    }

    std::vector<fs::path> StoredFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(data.path)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    void Wipe() {
        Quit();
        for (const fs::path& entry : fs::directory_iterator(data.path)) fs::remove_all(entry);
    }

    void PlayFromAPack() {
        Start("Hindi");
        LocalizationService::Instance().SetLanguage("Gujarati");
        Open("tap_number");
        Await("the pack", [this] { return Running().canPlay || CanPress("DownloadFailedOk"); });
        if (!Running().canPlay) {
            Tap("DownloadFailedOk");
            Open("tap_number");
        }
        Answer(true);
    }

private:
    static void CollectFinishedGames(const Json& statistics, std::vector<std::string>& startTimes) {
        for (const Json& appSession : statistics.at("localAppSessions")) {
            for (const Json& game : appSession.at("gameSessions")) {
                if (game.at("status") == "Finished") startTimes.push_back(game.at("startTime"));
            }
        }
    }
};

// The test runs twice over: as the killer, and in a process of its own as the victim.
TEST_F(PulledPlugs, AKillInTheMiddleOfASaveLosesNothing) {
    if (const char* folder = std::getenv(FOLDER_VARIABLE)) return BeTheVictim(folder);
    constexpr int KILLS = 12;
    const TemporaryFolder scratch;
    std::mt19937 random(std::random_device{}());
    int filed = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        if (kill % 3 == 0) Wipe(), filed = 0;  // Only a first day downloads packs and makes a child.
        bool hasFinished = false;
        {
            ChildProcess victim(
                {"env", "-u", "GTEST_TOTAL_SHARDS", "-u", "GTEST_SHARD_INDEX",
                 "TMPDIR=" + scratch.path.string(), fmt::format("{}={}", FOLDER_VARIABLE, data.path.string()),
                 fs::read_symlink("/proc/self/exe"), "--gtest_filter=PulledPlugs.AKill*", "--gtest_brief=1"});
            int writesLeft = 1 + static_cast<int>(random() % (kill % 3 == 0 ? 24 : 10));
            for (std::string line; !(line = victim.ReadLine()).empty();) {
                EXPECT_THAT(line, testing::Not(testing::HasSubstr("Failure")));
                hasFinished |= line == "finished";
                if (line != "writing" || --writesLeft != 0) continue;
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
                victim.Kill();
            }
        }
        CheckFiles();
        Start();
        Wait(1);
        Quit();
        // A game may have reached the file just before the victim could tell.
        const int before = std::exchange(filed, CheckFiles());
        EXPECT_THAT(filed - before, testing::AnyOf(1, static_cast<int>(hasFinished)));
    }
}

struct FullDisc : PulledPlugs, testing::WithParamInterface<int> {
    static constexpr int SHARES = 4;
};
INSTANTIATE_TEST_SUITE_P(PulledPlugs, FullDisc, testing::Range(0, FullDisc::SHARES));

TEST_P(FullDisc, NoSingleFailedWriteLosesAGameOrAChild) {
    for (int nth = 1 + GetParam(), writes = nth; writes >= nth; nth += SHARES) {
        SCOPED_TRACE(fmt::format("write {}", nth));
        Wipe();
        writes = 0;
        {
            const Files::WriteFault fault([&](const fs::path&) { return ++writes == nth; });
            PlayADay();
            Quit();
        }
        EXPECT_EQ(CheckFiles(), 1);
        Start();
        EXPECT_TRUE(Shell().ppm->HasActiveProfile());
    }
}

TEST_F(PulledPlugs, DamagedFilesNeverStopADayOfPlay) {
    const std::function<std::string(std::string)> damages[] = {
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }, [](std::string) { return ""; },
        [](std::string) {
            return R"({"packs":[7],"localAppSessions":[null],"PlayerProfiles":"{\"profiles\":[[]]}"})";
        },
        [](std::string bytes) {
            std::fill(bytes.begin() + std::ssize(bytes) / 4, bytes.end(), '\xA5');
            return bytes;
        }};
    PlayADay();
    for (const auto& damage : damages) {
        Quit();
        for (const fs::path& file : StoredFiles()) data.Write(file, damage(data.Read(file)));
        PlayADay();
        EXPECT_EQ(FiledSessions().size(), 1u);
        Tap("Gallery");
        Target("SavedPicture");
    }
}

TEST_F(PulledPlugs, OddPreferencesNeverStopTheStart) {
    PlayADay();
    Quit();
    const Json sound = ParseJson(data.Read("preferences.json"));
    for (const Json& odd : {Json(-1), Json(INT_MAX), Json(-1e300), Json("{]")}) {
        Json preferences = sound;
        for (Json& value : preferences) value = odd;
        data.Write("preferences.json", JsonText(preferences));
        PlayFromAPack();
        Start();
        Open("drawing");
        LeaveGame();
        Quit();
    }
}

TEST_F(PulledPlugs, ServersThatTalkNonsenseNeverStopTheStart) {
    PlayADay();
    const TemporaryFolder outside;
    const std::string bottomless =
        R"({"packs":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (
        const HttpResponse& nonsense :
        {HttpResponse{.status = 500, .body = "<html>\xFF"},
         {.status = 200},
         {.status = 200, .body = R"({"id":"1","Identi)"},
         {.status = 200, .body = bottomless},
         {.status = 302, .headers = {{"Location", "again"}}},
         {.status = 200,
          .body =
              R"({"IdentityId":"x","Credentials":[],"id":[],"messages":3,"packs":{"a":1},"update_button_version_android":{}})"}}) {
        const LoopbackServer server(0, [&](const HttpRequest&) { return nonsense; });
        options.configFile = outside.Write("kuvo.conf", "standIn.url = " + server.BaseUrl());
        PlayFromAPack();
        Start();
        Open("tap_number");
        LeaveGame();
        Quit();
    }
    EXPECT_EQ(CheckFiles(), 1);
}

}  // namespace
