/*
 * Checks what is left on disk, and what a new start makes of it, after failed writes, a killed
 * process, damaged files and altered data. The fixture runs the platform on a temporary folder.
 * Restart puts a new platform on the same folder, so whatever a test reads afterwards has come
 * from disk. The last tests cover the gallery, links handed to a running app and the parsing of
 * the configuration.
 */
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <csignal>

#include "engine/core/Runtime.h"
#include "framework/utils/FileManager.h"
#include "platform/LinuxDesktop.h"
#include "platform/Platform.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
namespace FileManager = Kuvo::Utils::FileManager;

namespace {

struct Storage : testing::Test {
    void Restart() {
        // emplace destroys the old platform before it builds the new one, so two never share the
        // folder.
        platform.emplace(PlatformOptions{.dataFolder = folder.path, .isDesktopScripted = true});
    }
    void SetUp() override { Restart(); }

    LogRecorder log;
    TemporaryFolder folder;
    Runtime runtime;
    std::optional<Platform> platform;
};

TEST_F(Storage, AFailedWriteLeavesTheOldContentAndNothingElse) {
    // Lets the first write pass and fails the second: "old" is stored, "brand new" is not.
    const Files::WriteFault fault(2);
    EXPECT_TRUE(FileManager::WriteToFile("note", "old"));
    EXPECT_FALSE(FileManager::WriteToFile("note", "brand new"));
    EXPECT_FALSE(FileManager::WriteToFile("no folder/note", "text"));
    EXPECT_EQ(folder.Read("note"), "old");
    // One entry in the folder means that no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);

    EXPECT_TRUE(FileManager::DeleteFile("note"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(FileManager::DeleteFile("note"));
    // Filled beforehand, to show that a failed load empties the text and doesn't leave the old
    // value.
    std::string text = "stale";
    EXPECT_FALSE(FileManager::LoadFromFile("note", text, 100));
    EXPECT_EQ(text, "");
}

// The process dies as a write begins, once for a file that is there and once for a new one.
TEST_F(Storage, AWriteCutShortByADeathLeavesTheOldContentAndNothingElse) {
    folder.Write("note", "old");
    for (const char* name : {"note", "new note"}) {
        const pid_t child = fork();
        if (child == 0) {
            // Called as the write begins. SIGKILL can't be caught, so no destructor or handler
            // gets to tidy up.
            const Files::WriteFault death([](const fs::path&) { return raise(SIGKILL) != 0; });
            Files::WriteAtomically(folder.path / name, "brand new");
            // Reached only if the child survives the write; the parent then sees a normal exit and
            // fails the test. _exit keeps the child from running the exit handlers it shares with
            // the test program.
            _exit(0);
        }
        int status = 0;
        // Waits for the child to end, so that the folder is looked at only afterwards.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << name;
    }
    EXPECT_EQ(folder.Read("note"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestartEvenAfterAFailedWrite) {
    // A whole number on purpose: it must come back as a float, which is why GetInt below gives its
    // default of -1.
    Prefs().SetFloat("time", 2);
    Prefs().SetString("name", "Mia \"ä\"\n");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    // The next write fails, yet music has to be there after the restart, so a failed save must not
    // lose the value.
    const Files::WriteFault fault(1);
    Prefs().SetInt("music", 0);
    Restart();
    EXPECT_EQ(Prefs().GetInt("music", 1), 0);
    EXPECT_EQ(Prefs().GetFloat("time"), 2);
    EXPECT_EQ(Prefs().GetInt("time", -1), -1);
    EXPECT_EQ(Prefs().GetString("name"), "Mia \"ä\"\n");
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(Storage, UnreadablePreferencesAreSetAsideEachTime) {
    // The first text is JSON cut short, the second is valid JSON but not an object. Both files get
    // it, so there is no good copy to restore from.
    for (const char* damaged : {"{\"music\":", "[1]"}) {
        folder.Write("preferences.json", damaged);
        folder.Write("preferences.last-good.json", damaged);
        Restart();
        EXPECT_FALSE(Prefs().HasKey("music"));
        Prefs().SetInt("music", 1);
        Prefs().Save();
    }
    EXPECT_EQ(folder.Read("preferences.json.damaged"), "{\"music\":");
    // The second damaged file gets a number, so the one set aside before it is kept.
    EXPECT_EQ(folder.Read("preferences.json.damaged-2"), "[1]");
    EXPECT_EQ(folder.Read("preferences.last-good.json.damaged-2"), "[1]");
}

// Whatever is lost with the preferences, and however large they have grown, the last good copy gives back all
// but the last change.
TEST_F(Storage, DamagedOrHugePreferencesComeBackFromTheirLastGoodCopy) {
    Prefs().SetInt("VoiceRecordingTermsAgreement", 1);
    Prefs().SetString("PlayerProfiles", R"({"profiles":[]})");
    Prefs().Save();
    // The last good copy is one save behind: it has the agreement and the profiles but not this
    // change.
    Prefs().SetInt("Tutorial", 1);
    Prefs().Save();
    // Still valid JSON, since only spaces follow it; the size alone makes it unacceptable.
    const std::string huge = folder.Read("preferences.json") + std::string(Preferences::LARGEST_FILE, ' ');
    for (const std::string& damaged : {std::string("{\"Voice"), std::string(), huge}) {
        folder.Write("preferences.json", damaged);
        Restart();
        // Stays false when the copy could be restored, although the damaged file itself was moved
        // away.
        EXPECT_FALSE(Prefs().WasSetAside());
        EXPECT_EQ(Prefs().GetInt("VoiceRecordingTermsAgreement"), 1);
        EXPECT_EQ(Prefs().GetString("PlayerProfiles"), R"({"profiles":[]})");
        EXPECT_TRUE(log.Holds("Restored from the last good copy"));
        // Saving makes both files equal again, so the next round has a good copy to fall back on.
        Prefs().Save();
        EXPECT_TRUE(folder.Read("preferences.json") == folder.Read("preferences.last-good.json"));
    }
    // Compared inside EXPECT_TRUE so that a failure doesn't print the huge text.
    EXPECT_TRUE(folder.Read("preferences.json.damaged-3") == huge);
}

TEST_F(Storage, ProtectedDataOpensAfterARestartButNotOnceAltered) {
    runtime.Finish(platform->keyStore.Unlock());
    std::string stored = platform->keyStore.Protect("a token");
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("token")));
    // Only the owner may read or write the key.
    EXPECT_EQ(fs::status(folder.path / "storage.key").permissions(), fs::perms(0600));

    Restart();
    // The restart made a new key store, which has to be unlocked again before it can open
    // anything.
    runtime.Finish(platform->keyStore.Unlock());
    EXPECT_EQ(platform->keyStore.Unprotect(stored), "a token");
    // One flipped bit must make the whole text unreadable, and not merely come back changed.
    stored[14] ^= 1;
    EXPECT_EQ(platform->keyStore.Unprotect(stored), std::nullopt);
}

TEST_F(Storage, TheGalleryNeverOverwritesAPictureOrLeavesItsAlbum) {
    EXPECT_TRUE(platform->desktop->SaveToGallery("Album", "a.png", "first"));
    // A name already taken gives a-2.png and leaves the first picture as it was.
    EXPECT_TRUE(platform->desktop->SaveToGallery("Album", "a.png", "second"));
    EXPECT_FALSE(platform->desktop->SaveToGallery("Album", "../a.png", "third"));
    EXPECT_EQ(folder.Read("Pictures/Album/a.png"), "first");
    EXPECT_EQ(folder.Read("Pictures/Album/a-2.png"), "second");
}

TEST_F(Storage, ALinkReachesOnlyARunningApp) {
    {
        LinuxDesktop running(folder.path, {});
        EXPECT_TRUE(LinuxDesktop::ForwardLink(folder.path, "kuvo://signin?code=1"));
        EXPECT_EQ(running.TakeLink(), "kuvo://signin?code=1");
        // A link is handed out once and is then gone.
        EXPECT_EQ(running.TakeLink(), std::nullopt);
    }
    // The receiver ended with the block above, so there is nobody to take the link.
    EXPECT_FALSE(LinuxDesktop::ForwardLink(folder.path, "kuvo://signin?code=2"));
}

TEST(Config, UnconfiguredServicesStayWithTheStandInAndMistakesAreRefused) {
    const Config config =
        Config::Parse("# ours\napi.url = https://api.example.org/v1/\r\nlink.terms=a=b#c\n");
    EXPECT_EQ(config.Link("terms"), "a=b#c");
    EXPECT_EQ(CloudSettings(config).apiUrl, "https://api.example.org/v1");
    EXPECT_TRUE(CloudSettings::IsStandIn(CloudSettings(config).objectStoreUrl));
    EXPECT_FALSE(CloudSettings::IsStandIn("http://stand-in.invalid.example.org/api"));

    // Refused are a line without an equals sign, a file that isn't there and an address with the
    // file scheme.
    EXPECT_THROW(Config::Parse("api.url"), std::runtime_error);
    EXPECT_THROW(Config::Load("no such file"), std::runtime_error);
    EXPECT_THROW(CloudSettings(Config::Parse("api.url = file:///etc")), std::runtime_error);
}

}  // namespace
