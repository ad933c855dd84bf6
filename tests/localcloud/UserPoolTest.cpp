// The stand-in's user pool, called as the loopback server calls it.

#include <gtest/gtest.h>

#include "localcloud/UserPoolService.h"
#include "platform/CloudSettings.h"
#include "platform/Srp.h"
#include "support/TemporaryFolder.h"

using namespace StandIn;

namespace {

constexpr const char* KNOWN = "parent@example.com";
constexpr const char* UNKNOWN = "nobody@example.com";

struct StandInUserPool : testing::Test {
    void SetUp() override { accounts.Create(KNOWN, "correct horse"); }

    // The statements that one request ran. Each comes hours after the last, so that no throttle speaks.
    int64_t Steps(const char* action, Json body) {
        now += 2 * Tokens::HOUR;
        body["ClientId"] = CloudSettings::STAND_IN_CLIENT;
        const HttpRequest request{
            .method = "POST",
            .url = "http://127.0.0.1/user-pool",
            .headers = {{"X-Amz-Target", "AWSCognitoIdentityProviderService." + std::string(action)}},
            .body = JsonText(body),
            .peer = "127.0.0.1"};
        const int64_t before = database.StatementsRun();
        EXPECT_EQ(pool.Handle({request, "", {}}).status, 200) << action;
        return database.StatementsRun() - before;
    }

    int64_t ResetCodeSteps(const char* name) { return Steps("ForgotPassword", {{"Username", name}}); }
    int64_t ChallengeSteps(const char* name) {
        return Steps("InitiateAuth",
                     {{"AuthFlow", "USER_SRP_AUTH"},
                      {"AuthParameters", {{"USERNAME", name}, {"SRP_A", Srp::StartClient().publicValue}}}});
    }

    TemporaryFolder folder;
    int64_t now = 1'800'000'000;
    Clock clock = [this] { return now; };
    Database database{folder.path / "cloud.sqlite"};
    Tokens tokens{database, clock};
    Accounts accounts{database, tokens};
    Guessing guessing{clock};
    UserPoolService pool{accounts, tokens, guessing, folder.path / "outbox.txt"};
};

// So that the time taken does not tell whether an address has an account.
TEST_F(StandInUserPool, AnUnknownNameTakesTheStepsOfAKnownOne) {
    EXPECT_EQ(ResetCodeSteps(UNKNOWN), ResetCodeSteps(KNOWN));
    EXPECT_EQ(ChallengeSteps(UNKNOWN), ChallengeSteps(KNOWN));

    const auto outbox = folder.path / "outbox.txt";
    const auto written = std::filesystem::last_write_time(outbox);
    const std::string letters = folder.Read("outbox.txt");
    ResetCodeSteps(UNKNOWN);
    EXPECT_NE(std::filesystem::last_write_time(outbox), written) << "the outbox is written either way";
    EXPECT_EQ(folder.Read("outbox.txt"), letters);
}

}  // namespace
