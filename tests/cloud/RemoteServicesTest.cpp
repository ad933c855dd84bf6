#include "cloud/CloudTest.h"
#include "cloud/remoteconfig/FirebaseRemoteConfigBaseHandler.h"
#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "framework/analytics/FirebaseEventLogger.h"

using enum FirebaseRemoteConfigKeys;

namespace {

struct RemoteServices : CloudTest {
    void StartServices() {
        Start();
        Object& root = auth->object();
        // Comes first because the manager below is constructed with it.
        auto& initializer = root.Add<FirebaseInitializer>();
        initializer.onNotification.Add(
            [this](const auto& title, const auto& text) { pushed += title + text; });
        root.Add<FirebaseRemoteConfigManager>(initializer, "1.2.3").onConfigLoaded.Add([this] { ++loads; });
        // Starts inactive, so that finding it active later proves that the handler switched it on.
        hat = root.AddChild("hat", {.active = false});
        root.Add<FirebaseRemoteConfigBaseHandler>().objectsToEnable = {hat};
        Wait(1);
    }

    static std::string Flag(FirebaseRemoteConfigKeys key) {
        return FirebaseRemoteConfigManager::GetValue(key).StringValue;
    }

    Ref<Object> hat;
    std::string pushed;
    int loads = 0;
};

TEST_F(RemoteServices, FlagsOverrideDefaultsAndOutlastTheNetwork) {
    // Half a million nested arrays would exhaust the stack of a parser that recurses without a
    // limit. The app must treat the reply as unusable, finish loading and keep its defaults.
    const std::string bottomless = R"({"a":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}";
    wire.Answer("remote-config", {.status = 200, .body = bottomless});
    StartServices();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(hat->IsActive());
    EXPECT_EQ(Flag(update_button_version_android), "1.2.3");

    wire.Restore();
    data.Write(LocalCloud::REMOTE_FLAGS_FILE,
               R"({"show_kuvo_christmas_hat":true,"update_button_version_android":"2.0"})");
    StartServices();
    EXPECT_TRUE(hat->IsActive());
    // The flag is kept as text in the preferences, which is what the offline start below can draw
    // on.
    EXPECT_EQ(Prefs().GetString("show_kuvo_christmas_hat"), "true");

    wire.GoOffline();
    StartServices();
    // The hat is a new, inactive object again, so the kept flag must have been applied afresh.
    EXPECT_TRUE(hat->IsActive());
    EXPECT_EQ(Flag(update_button_version_android), "2.0");
}

TEST_F(RemoteServices, AHostedConfigurationIsCachedForTwelveHours) {
    config = "remoteConfig.url = https://flags.invalid";
    wire.Answer("flags.invalid", {.status = 200, .body = "{}"});
    StartServices();
    StartServices();
    auto& manager = FirebaseRemoteConfigManager::Instance();
    Finish(manager.FetchRemoteConfigAsync());
    // Two starts and one explicit fetch each report a load, though just the first went to the
    // network. The cache therefore outlasts a restart.
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(wire.To("flags.invalid").size(), 1u);

    // Moves the clock 13 hours on, past the twelve for which the reply is kept, so the next fetch
    // must ask again.
    engine->runtime.clock.startedAt += std::chrono::hours(13);
    Finish(manager.FetchRemoteConfigAsync());
    EXPECT_EQ(wire.To("flags.invalid").size(), 2u);
}

TEST_F(RemoteServices, EventsWaitForTheServiceAndItsLogIsBounded) {
    wire.GoOffline();
    StartServices();
    // The answer becomes the event's name, as in the "Pairs" row below, and the action goes into
    // its parameters.
    FirebaseEventLogger::OnGetCurrentGameName().Add(hat.Get(), [] { return "Pairs"; });
    FirebaseEventLogger::LogPlayVideo();
    Wait(1);
    wire.Restore();
    FirebaseEventLogger::LogProfileInteraction("LogIn");
    Wait(1);
    // The first two events were logged offline. They must arrive once the network is back, and
    // ahead of the third.
    EXPECT_EQ(Stored("SELECT group_concat((body ->> 'name') || (body ->> 'params'), ' ') FROM events"),
              R"(app_open{} Pairs{"Play_video":1} Profile_LogIn{"LogIn":"true"})");

    for (int press = 1; press <= 1100; ++press) {
        FirebaseEventLogger::LogButtonPress("again");
        // Steps the engine between hundreds, so that events are sent along the way and not in one
        // burst.
        if (press % 100 == 0) Wait(0.2f);
    }
    // 1100 presses and the three events above make 1103, of which the log keeps 1000.
    EXPECT_EQ(Stored("SELECT count(*) FROM events"), "1000");
}

TEST_F(RemoteServices, APushMessageIsShownOnce) {
    // The second message has neither title nor body and must add nothing. The second start must
    // not show the first message again.
    data.Write(LocalCloud::PUSH_MESSAGES_FILE,
               R"({"messages":[{"from":"us","title":"New ","body":"game"},{"from":"us"}]})");
    StartServices();
    StartServices();
    EXPECT_EQ(pushed, "New game");
}

}  // namespace
