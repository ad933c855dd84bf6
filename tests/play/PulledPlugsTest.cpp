// Whatever happens to the process, the disc or the servers, the app starts again and has lost nothing.

#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "engine/assets/Texture.h"
#include "engine/audio/Microphone.h"
#include "localcloud/LocalCloud.h"
#include "localcloud/LoopbackServer.h"
#include "localization/I18n.h"
#include "localization/LocalizationService.h"
#include "platform/FileDescriptor.h"
#include "platform/Json.h"
#include "play/FirstGames.h"
#include "profiles/PlayerProfileManager.h"
#include "support/ChildProcess.h"
#include "voice/WavFileWriter.h"

namespace fs = std::filesystem;

namespace {

class PulledPlugs : public FirstGames {
protected:
    static constexpr const char* FOLDER_VARIABLE = "KUVO_TEST_DATA";

    // Saves one of everything: packs, which only the Indian edition has, a child, a game, a picture and a
    // story told aloud. Two of its games are finished, and the story is still being told at its end.
    static constexpr int GAMES_A_DAY = 2;
    void PlayADay(const std::function<void()>& onGameFinished = [] {}) {
        PlayFromAPack();
        StartAsAChild();
        PlayTheNumbers(onGameFinished);
        Draw();  // A changed picture makes a finished game.
        onGameFinished();
        TellAStory();
    }

    // The first child on the device, made if need be, plays.
    void StartAsAChild() {
        Start();
        if (!Shell().ppm->HasActiveProfile()) {
            Shell().ppm->SaveOpenProfile(std::make_shared<Kuvo::Profile::PlayerProfile>(
                Kuvo::Profile::PlayerProfile{.playerName = "Mia", .birthDate = "01/02/2020"}));
        }
        Wait(1);
        Shell().ppm->SelectProfile(Shell().ppm->context.localProfiles.profiles.at(0));
        Wait(1);
    }

    void PlayTheNumbers(const std::function<void()>& onFinished = [] {}) {
        Open("tap_number");
        AnswerEveryRound();
        AwaitEndScreen();
        onFinished();
        LeaveGame();
    }

    // Draws a line, saves the picture and leaves; tells whether the picture was saved. One that could not
    // be saved is let go.
    bool Draw() {
        Open("drawing");
        Tap("Color1");
        driver->Drag(options.screenSize * 0.4f, options.screenSize * 0.6f, 0.1f);
        Tap("Save");
        Tap("Accept");
        Wait(0.5f);
        const bool isSaved = !ShowsText(I18n::GetContentText("studio.save.failed"));
        if (!isSaved) {
            Tap("Cancel");
            Tap("back");
            Tap("Cancel");
        }
        LeaveGame();
        return isSaved;
    }

    // Tells a story over the dice, which the device keeps until the cloud has it.
    void TellAStory() {
        Prefs().SetInt("VoiceRecordingTermsAgreement", 1);
        Prefs().SetInt("DiceGameTutorialShown", 1);
        Mic().UseFile(
            voice.Write("voice.wav", WavFileWriter::Encode({std::vector(441000, 0.25f), 44100, 1})));
        Open("storydice");
        for (int die = 1; die <= 5; ++die) Tap(fmt::format("Die{}", die));
        Wait(4.5f);
        Tap("Record");
        Wait(6);
        Tap("Record");
        Wait(2);
    }

    // Plays in the killer's folder, and tells of each write as it begins, of each finished game and of
    // any problem at once, as nothing is told after the kill.
    void BeTheVictim(const fs::path& folder) {
        fs::remove(data.path);
        fs::create_directory_symlink(folder, data.path);
        const auto tell = [](std::string line) {
            line += '\n';
            return write(STDOUT_FILENO, line.data(), line.size()) < 0;
        };
        const Log::Listener problems([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Problem) tell("problem " + std::string(line));
        });
        const Files::WriteFault announcer([&](const fs::path&) { return tell("writing"); });
        PlayADay([&] { tell("finished"); });
        Quit();
    }

    // The next start after a kill shows the menu and none of the words that would alarm a child.
    void StartAgainCalmly() {
        Start();
        Wait(1);
        for (const char* alarm : {"download.failed", "ProfileLoginErrorGeneral", "ProfileNoInternetText"})
            EXPECT_FALSE(ShowsText(I18n::GetText(alarm))) << alarm;
        Quit();
    }

    // Every file is whole, and nothing half-written is left. A death between naming the whole new content
    // of a file and putting it in place leaves it beside the old one, for the next write to take away.
    // Answers how many finished games the statistics hold.
    int CheckFiles() {
        std::vector<std::string> games, gamesLeftOver;
        for (const fs::path& file : StoredFiles()) {
            SCOPED_TRACE(file);
            ++filesChecked;
            const std::string bytes = data.Read(file);
            const bool isLeftOver = file.extension() == ".tmp";
            const fs::path kept = isLeftOver ? fs::path(file).replace_extension() : file;
            if (isLeftOver) {
                ++leftOvers;
                EXPECT_TRUE(fs::exists(kept)) << "a write never finished";
            }
            EXPECT_FALSE(kept.extension().string().starts_with(".damaged"));
            if (kept.extension() == ".json") EXPECT_TRUE(TryParseJson(bytes).is_object());
            if (kept.extension() == ".pack") EXPECT_EQ(Crypto::Sha256Hex(bytes), kept.stem());
            if (kept.extension() == ".dat")
                CollectFinishedGames(ParseJson(bytes), isLeftOver ? gamesLeftOver : games);
            if (kept.extension() == ".wav") EXPECT_TRUE(IsWholeWav(bytes));
            if (kept.extension() != ".png") continue;
            EXPECT_TRUE(Texture::Decode(bytes));
            EXPECT_TRUE(Texture::Decode(data.Read(fs::path(kept).replace_extension() += "_preview.jpg")));
        }
        EXPECT_EQ(std::set(games.begin(), games.end()).size(), games.size()) << "a game is there twice";
        return static_cast<int>(games.size());
    }

    // The one child's statistics.
    fs::path StatisticsFile() const {
        for (const fs::path& file : StoredFiles()) {
            if (file.extension() == ".dat" && file.filename().string().starts_with("kuvo_profile_"))
                return file;
        }
        throw std::runtime_error("no statistics");
    }

    int FinishedPlaysIn(const fs::path& statistics) const {
        std::vector<std::string> games;
        CollectFinishedGames(ParseJson(data.Read(statistics)), games);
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

    int filesChecked = 0, leftOvers = 0;
    TemporaryFolder voice;

private:
    // The length that its header gives is the length of the file.
    static bool IsWholeWav(std::string_view bytes) {
        constexpr size_t HEADER = 44;
        if (bytes.size() < HEADER || !bytes.starts_with("RIFF")) return false;
        std::uint32_t riffSize = 0;
        std::memcpy(&riffSize, bytes.data() + 4, sizeof riffSize);
        return riffSize + 8 == bytes.size();
    }

    static void CollectFinishedGames(const Json& statistics, std::vector<std::string>& startTimes) {
        for (const Json& appSession : statistics.at("localAppSessions")) {
            for (const Json& game : appSession.at("gameSessions")) {
                if (game.at("status") == "Finished") startTimes.push_back(game.at("startTime"));
            }
        }
    }
};

// The test runs twice over: as the killer, and in a process of its own as the victim. A test run makes a
// few kills; KUVO_KILLS=N makes N and prints what it saw.
TEST_F(PulledPlugs, AKillInTheMiddleOfASaveLosesNothing) {
    if (const char* folder = std::getenv(FOLDER_VARIABLE)) return BeTheVictim(folder);
    const char* asked = std::getenv("KUVO_KILLS");
    const int kills = asked ? std::atoi(asked) : 12;
    // More than a day writes, so that some days end before their kill.
    constexpr int FIRST_DAY_WRITES = 36, LATER_DAY_WRITES = 24;
    // Half the kills come while the write is still on its way, the others up to a few writes later.
    constexpr int SHORT_DELAY_MICROSECONDS = 200, LONG_DELAY_MICROSECONDS = 3000;
    const TemporaryFolder scratch;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    int filed = 0, killed = 0, days = 0, writes = 0;
    for (; killed < kills; ++days) {
        const bool isFirstDay = days % 3 == 0;  // Only a first day downloads packs and makes a child.
        if (isFirstDay) Wipe(), filed = 0;
        int told = 0;
        {
            ChildProcess victim(
                {"env", "-u", "GTEST_TOTAL_SHARDS", "-u", "GTEST_SHARD_INDEX",
                 "TMPDIR=" + scratch.path.string(), fmt::format("{}={}", FOLDER_VARIABLE, data.path.string()),
                 fs::read_symlink("/proc/self/exe"), "--gtest_filter=PulledPlugs.AKill*", "--gtest_brief=1"});
            int writesLeft =
                1 + static_cast<int>(random() % (isFirstDay ? FIRST_DAY_WRITES : LATER_DAY_WRITES));
            for (std::string line; !(line = victim.ReadLine()).empty();) {
                EXPECT_THAT(line, testing::Not(testing::HasSubstr("Failure")));
                EXPECT_THAT(line, testing::Not(testing::StartsWith("problem")));
                told += line == "finished";
                if (line != "writing") continue;
                ++writes;
                if (--writesLeft != 0) continue;
                const int delay = killed % 2 ? SHORT_DELAY_MICROSECONDS : LONG_DELAY_MICROSECONDS;
                std::this_thread::sleep_for(std::chrono::microseconds(random() % delay));
                victim.Kill();
                ++killed;
            }
        }
        CheckFiles();
        StartAgainCalmly();
        // A game may have reached the file just before the victim could tell.
        const int before = std::exchange(filed, CheckFiles());
        EXPECT_THAT(filed - before,
                    testing::AllOf(testing::Ge(told), testing::Le(std::min(told + 1, GAMES_A_DAY))));
        if (HasFailure() && !asked) break;
    }
    if (asked) {
        fmt::print("seed {}: {} kills in {} days of {} writes; {} files checked, {} of them left over\n",
                   seed, killed, days, writes, filesChecked, leftOvers);
    }
}

// A tablet closes a backgrounded app without asking, and a child may pull the plug in the middle of a game.
// Either way the rounds finished are kept, and the game reads as one left before its end.
TEST_F(PulledPlugs, AGameKilledOnTheWayKeepsTheRoundsFinished) {
    constexpr int ROUNDS_FINISHED = 2;
    constexpr const char* PAUSE_VARIABLE = "KUVO_TEST_PAUSE";
    if (const char* folder = std::getenv(FOLDER_VARIABLE)) {
        fs::remove(data.path);
        fs::create_directory_symlink(folder, data.path);
        StartAsAChild();
        Open("tap_number");
        for (int round = 0; round < ROUNDS_FINISHED; ++round) Answer(true);
        AwaitTurn();
        if (std::getenv(PAUSE_VARIABLE)) driver->app.engine.SetPaused(true);
        std::puts("ready");
        std::fflush(stdout);
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    for (const bool pauses : {false, true}) {
        SCOPED_TRACE(pauses ? "paused" : "in play");
        Wipe();
        {
            std::vector<std::string> command{"env",
                                             "-u",
                                             "GTEST_TOTAL_SHARDS",
                                             "-u",
                                             "GTEST_SHARD_INDEX",
                                             fmt::format("{}={}", FOLDER_VARIABLE, data.path.string())};
            if (pauses) command.push_back(fmt::format("{}=1", PAUSE_VARIABLE));
            command.insert(command.end(), {fs::read_symlink("/proc/self/exe"),
                                           "--gtest_filter=PulledPlugs.AGameKilled*", "--gtest_brief=1"});
            ChildProcess victim(std::move(command));
            for (std::string line; !(line = victim.ReadLine()).empty();) {
                if (line == "ready") victim.Kill();
            }
        }
        CheckFiles();
        StartAgainCalmly();
        const Json filed = ParseJson(data.Read(StatisticsFile()));
        std::vector<std::string> plays;
        for (const Json& appSession : filed.at("localAppSessions")) {
            for (const Json& game : appSession.at("gameSessions")) {
                plays.push_back(fmt::format("{} {} {}", game.at("gameId").get<std::string>(),
                                            game.at("status").get<std::string>(), game.at("rounds").size()));
            }
        }
        EXPECT_THAT(plays, testing::ElementsAre(fmt::format("tap_number Unfinished {}", ROUNDS_FINISHED)));
    }
}

struct FullDisc : PulledPlugs, testing::WithParamInterface<int> {
    static constexpr int SHARES = 6;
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
        EXPECT_EQ(CheckFiles(), GAMES_A_DAY);
        Start();
        EXPECT_TRUE(Shell().ppm->HasActiveProfile());
    }
}

// No room is left for any write while one lives. KUVO_FILL_DISC=1 fills the real file system of the
// temporary folder instead, which should then be a small one of its own.
class NoRoom {
public:
    explicit NoRoom(const fs::path& folder) : filler(folder / "filler") {
        if (!std::getenv("KUVO_FILL_DISC")) {
            fault.emplace([](const fs::path&) { return true; });
            return;
        }
        const FileDescriptor file(open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        const std::string block(1 << 16, 'x');
        for (size_t size = block.size(); size > 0;) {
            if (write(file.number, block.data(), size) != static_cast<ssize_t>(size)) size /= 2;
        }
        EXPECT_EQ(errno, ENOSPC);
    }
    NoRoom(const NoRoom&) = delete;
    ~NoRoom() { fs::remove(filler); }

private:
    fs::path filler;
    std::optional<Files::WriteFault> fault;
};

TEST_F(PulledPlugs, GamesPlayedOnAFullDiscAreKeptOnceThereIsRoom) {
    constexpr int GAMES_WHILE_FULL = 3;  // The number game, a picture that could not be saved and a story.
    PlayADay();
    Quit();
    const int before = CheckFiles();
    Start();
    {
        const NoRoom full(fs::temp_directory_path());
        PlayTheNumbers();
        EXPECT_FALSE(Draw());
        TellAStory();
        LeaveGame();
        Wait(5);
    }
    Wait(5);
    // Soon there is nothing that a pulled plug could take.
    const std::string preferences = data.Read("preferences.json");
    EXPECT_EQ(CheckFiles(), before + GAMES_WHILE_FULL);
    Quit();
    EXPECT_EQ(data.Read("preferences.json"), preferences);
    StartAgainCalmly();

    // A game that ends while the disc is full and the app with it cannot be kept, but nothing else is lost.
    Start();
    {
        const NoRoom full(fs::temp_directory_path());
        PlayTheNumbers();
        Quit();
    }
    EXPECT_EQ(CheckFiles(), before + GAMES_WHILE_FULL);
    StartAgainCalmly();
    PlayADay();
    Quit();
    EXPECT_EQ(CheckFiles(), before + GAMES_WHILE_FULL + GAMES_A_DAY);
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
        EXPECT_EQ(std::ssize(FiledSessions()), GAMES_A_DAY);
        LeaveGame();
        Open("drawing");
        Tap("Gallery");
        Target("SavedPicture");
    }
}

// Files that have grown far beyond what their kind can hold, though what they hold is sound, are neither read
// nor kept at their size: each is set aside as a damaged one would be, and the child plays on.
TEST_F(PulledPlugs, StoredFilesTooLargeForTheirKindAreSetAsideUnread) {
    PlayADay();
    Quit();
    const fs::path statistics = StatisticsFile();
    const std::string padding((33 << 20) + 1, ' ');
    std::vector<fs::path> huge{"preferences.json", statistics, "ContentCache/catalogue.json"};
    for (const fs::path& file : StoredFiles()) {
        if (file.filename().string().starts_with("guest-")) huge.push_back(file);
    }
    ASSERT_EQ(huge.size(), 4u) << "a guest";
    for (const fs::path& file : huge) {
        ASSERT_TRUE(data.Has(file)) << file;
        data.Write(file, data.Read(file) + padding);
    }
    // The stand-in cloud's flags, which it reads at each request for them.
    const fs::path flags = LocalCloud::REMOTE_FLAGS_FILE;
    data.Write(flags, "{}" + padding);
    PlayADay();
    Quit();
    EXPECT_TRUE(data.Has(fs::path(flags) += ".damaged"));
    EXPECT_TRUE(log.Holds("no flags are served"));
    for (const fs::path& file : huge) {
        EXPECT_GT(fs::file_size(data.path / (fs::path(file) += ".damaged")), padding.size()) << file;
        EXPECT_LT(fs::file_size(data.path / file), padding.size()) << file;
    }
    EXPECT_EQ(FinishedPlaysIn(statistics), GAMES_A_DAY) << "the statistics of the day since";
    EXPECT_TRUE(log.Holds("Restored from the last good copy"));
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
    EXPECT_EQ(CheckFiles(), GAMES_A_DAY);
}

}  // namespace
