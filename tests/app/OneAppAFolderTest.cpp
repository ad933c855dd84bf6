/*
 * Runs the real program as separate processes on a virtual X screen and checks, by their output
 * lines and exit codes, that one data folder serves one running app. The fixture brings up the
 * screen, learns its number in SetUp, and Start then launches the program against it.
 */
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;
using testing::Optional;

namespace {

namespace fs = std::filesystem;
using std::chrono_literals::operator""s;

constexpr auto STARTING = 60s, HANDING_OVER = 20s;

// The real program, in a process of its own on a screen of its own, as a desktop starts it: the user's
// own data folder lies in the desktop's data home unless --data names another.
struct OneAppAFolder : testing::Test {
    // Xvfb picks a free display and, through -displayfd 1, prints its number once it is ready.
    // Reading that line therefore also waits for the screen; "99" becomes ":99".
    void SetUp() override { display = ":" + screen.ReadLine(); }

    std::unique_ptr<ChildProcess> Start(std::vector<std::string> arguments) const {
        // The variables are set through env, so they reach the child alone. Starts within one test
        // share home and so meet in the same default data folder.
        std::vector<std::string> command{"env",
                                         "DISPLAY=" + display,
                                         "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=dummy",
                                         "XDG_DATA_HOME=" + (home.path / "share").string(),
                                         "XDG_CONFIG_HOME=" + (home.path / "config").string(),
                                         fs::read_symlink("/proc/self/exe").parent_path() / "kuvo"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return std::make_unique<ChildProcess>(command, true);
    }

    const TemporaryFolder home;
    ChildProcess screen{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}};
    std::string display;
};

TEST_F(OneAppAFolder, ASecondStartHandsItsLinkToTheRunningAppAndEnds) {
    const auto running = Start({});
    ASSERT_TRUE(running->AwaitLine("deep link: none", STARTING)) << "the app did not start";
    const struct {
        std::vector<std::string> arguments;
        // The expected text stops before the query, so it does not ask for the code to be logged.
        std::string received;
    } cases[] = {
        {{"kuvo://signin?code=1"}, "deep link url updated: kuvo://signin"},
        {{"--link", "kuvo://again?code=2"}, "deep link url updated: kuvo://again"},
    };
    for (const auto& c : cases) {
        const auto second = Start(c.arguments);
        EXPECT_THAT(second->AwaitLine("kuvo:", HANDING_OVER), Optional(HasSubstr("handed the link")));
        EXPECT_EQ(second->Wait(), 0);
        EXPECT_TRUE(running->AwaitLine(c.received, HANDING_OVER)) << c.received;
    }
    // With no link to hand over, a second start has done nothing useful and ends with 1 instead of
    // 0.
    const auto third = Start({});
    EXPECT_THAT(third->AwaitLine("kuvo:", HANDING_OVER), Optional(HasSubstr("already runs")));
    EXPECT_EQ(third->Wait(), 1);
}

TEST_F(OneAppAFolder, AKilledAppLeavesTheFolderFreeForTheNext) {
    const TemporaryFolder data;
    const auto killed = Start({"--data", data.path});
    ASSERT_TRUE(killed->AwaitLine("deep link: none", STARTING));
    killed->Kill();
    // Waits until the killed process is really gone, or the next start could still find it holding
    // the folder.
    killed->Wait();
    const auto next = Start({"--data", data.path, "kuvo://signin?code=3"});
    // This is the line of a fresh start, not the "url updated" one of a running app: the new
    // process took the link itself.
    EXPECT_TRUE(next->AwaitLine("deep link: kuvo://signin", STARTING))
        << "the link started an app of its own";
}

}  // namespace
