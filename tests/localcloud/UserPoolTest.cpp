// The stand-in's user pool and login page, called as the loopback server calls them.

#include <gtest/gtest.h>

#include "localcloud/HostedLoginService.h"
#include "localcloud/UserPoolService.h"
#include "platform/CloudSettings.h"
#include "platform/Srp.h"
#include "support/TemporaryFolder.h"

using namespace StandIn;

namespace {

// SetUp opens an account for this address alone. The other address never gets one, so the two
// differ in nothing else.
constexpr const char* KNOWN = "parent@example.com";
constexpr const char* UNKNOWN = "nobody@example.com";

// What a request cost: the store's statements, and the derivations of verifiers, which take longest.
struct Work {
    int64_t statements = 0;
    int64_t derivations = 0;

    // The counters run on for as long as the fixture lives, so the cost of one request is the
    // difference of two readings.
    Work operator-(const Work& before) const {
        return {statements - before.statements, derivations - before.derivations};
    }
    bool operator==(const Work&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints both counts when a comparison
    // fails.
    friend void PrintTo(const Work& work, std::ostream* out) {
        *out << work.statements << " statements and " << work.derivations << " derivations";
    }
};

struct StandInUserPool : testing::Test {
    void SetUp() override { accounts.Create(KNOWN, "correct horse"); }

    Work Done() const { return {database.StatementsRun(), accounts.DerivationsDone()}; }

    // Each request comes hours after the last, so that no throttle speaks.
    Work WorkOf(const std::function<HttpResponse()>& ask, int status) {
        // The services read the time through clock, which returns this field, so moving it moves
        // them all at once.
        now += 2 * Tokens::HOUR;
        const Work before = Done();
        // The request runs here, between the two readings. The status is checked so that two
        // requests turned away early don't pass for equal work.
        EXPECT_EQ(ask().status, status);
        return Done() - before;
    }

    Work PoolWork(const char* action, Json body) {
        body["ClientId"] = CloudSettings::STAND_IN_CLIENT;
        const HttpRequest request{
            .method = "POST",
            .url = "http://127.0.0.1/user-pool",
            .headers = {{"X-Amz-Target", "AWSCognitoIdentityProviderService." + std::string(action)}},
            .body = JsonText(body),
            .peer = "127.0.0.1"};
        // A known and an unknown name must both get 200, so the status gives no more away than the
        // work does.
        return WorkOf([&] { return pool.Handle({request, "", {}}); }, 200);
    }

    Work ResetCodeWork(const char* name) { return PoolWork("ForgotPassword", {{"Username", name}}); }
    Work ChallengeWork(const char* name) {
        // The handshake goes no further than this first step, so only the public value is kept
        // from the client's side.
        return PoolWork("InitiateAuth", {{"AuthFlow", "USER_SRP_AUTH"},
                                         {"AuthParameters",
                                          {{"USERNAME", name}, {"SRP_A", Srp::StartClient().publicValue}}}});
    }
    Work LoginPageWork(const char* email) {
        const Fields query{{"client_id", std::string(CloudSettings::STAND_IN_CLIENT)},
                           {"redirect_uri", "kuvo://signin"}};
        const HttpRequest request = HttpRequest::FormPost("http://127.0.0.1/auth/login",
                                                          {{"email", email}, {"password", "wrong one"}});
        // The password is wrong for the known address too, whose account has another one, so both
        // logins end in 401.
        return WorkOf([&] { return login.Handle({request, "login", query}); }, 401);
    }

    // Members are built in this order and destroyed in reverse: the folder has to be there before
    // the database file in it, and each service after the objects it is given.
    TemporaryFolder folder;
    int64_t now = 1'800'000'000;
    Clock clock = [this] { return now; };
    Database database{folder.path / "cloud.sqlite"};
    Tokens tokens{database, clock};
    Accounts accounts{database, tokens};
    Guessing guessing{clock};
    UserPoolService pool{accounts, tokens, guessing, folder.path / "outbox.txt"};
    HostedLoginService login{accounts, tokens, guessing, "kuvo://signin"};
};

// So that the time taken does not tell whether an address has an account.
TEST_F(StandInUserPool, AnUnknownNameTakesTheStepsOfAKnownOne) {
    // The two calls may run in either order, which doesn't matter because each measures only its
    // own difference.
    EXPECT_EQ(ResetCodeWork(UNKNOWN), ResetCodeWork(KNOWN));
    EXPECT_EQ(ChallengeWork(UNKNOWN), ChallengeWork(KNOWN));
    EXPECT_EQ(LoginPageWork(UNKNOWN), LoginPageWork(KNOWN));

    const auto outbox = folder.path / "outbox.txt";
    const auto written = std::filesystem::last_write_time(outbox);
    const std::string letters = folder.Read("outbox.txt");
    ResetCodeWork(UNKNOWN);
    // A new time with the same text shows that the unknown name causes a write of the outbox but
    // adds no letter to it.
    EXPECT_NE(std::filesystem::last_write_time(outbox), written) << "the outbox is written either way";
    EXPECT_EQ(folder.Read("outbox.txt"), letters);
}

}  // namespace
