/*
 * Runs the account and player-profile components in a scene without screens, so that tests can
 * sign in, save children and inspect what was stored. A test first sets `config`, `hasAccounts`
 * and any files in `data`, then calls Start, which builds the platform, the engine and a scene
 * whose Build fills `auth`, `profiles`, `sessions` and `ppdm`. Wait and Finish step the engine by
 * hand, because nothing else moves time or tasks on. Calling Start again closes the app and
 * reopens it on the same folders.
 */
#pragma once

#include <gmock/gmock.h>

#include "cloud/account/ProcessDeepLinkManager.h"
#include "cloud/backend/UserDataApiGateway.h"
#include "cloud/backend/UserProfileApiGateway.h"
#include "engine/Engine.h"
#include "localcloud/Database.h"
#include "localcloud/LocalCloud.h"
#include "localization/AppLocaleSettings.h"
#include "platform/ScriptedDesktop.h"
#include "profiles/PlayerProfileDataManager.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

// The cloud's components with no screens, over the stand-in unless `config` says otherwise.
class CloudTest : public testing::Test {
protected:
    static constexpr const char* EMAIL = "parent@example.com";
    // The space and the letter outside ASCII make sign-in tests cover the encoding of passwords
    // too.
    static constexpr const char* PASSWORD = "correct hörse";

    // Starts the app, or closes it and starts it again on the same files.
    void Start() {
        Stop();
        // `config` is written out again on each start, so a change to it takes effect at the next
        // Start.
        platform.emplace(PlatformOptions{data.path, outside.Write("kuvo.conf", config), true, {}});
        LocalCloud::Attach(*platform, outside.path / "packs");
        engine.emplace(Engine::Options{});
        wire.Attach();
        settings.bundleVersion = "1.2.3";
        engine->world.Register("Cloud", [this](Scene& scene) { Build(scene.root); });
        engine->world.Load("Cloud");
        // This step lets the loaded scene run Build, without which `auth` would not be set for the
        // next line.
        engine->Step();
        auth->Init(!hasAccounts);
        Wait(1);
    }

    // The engine goes before the platform it was started on. Resetting an empty optional does
    // nothing, so the first Start may call this too.
    void Stop() {
        engine.reset();
        platform.reset();
    }

    // A part of a frame counts as a whole one: at 60 frames a second, 0.01 seconds is 0.6 of a
    // frame and gives one step. Zero gives none.
    void Wait(float seconds) {
        for (int frame = 0; frame < seconds * Clock::FRAMES_PER_SECOND; ++frame) engine->Step();
    }

    // A task that is already done costs no step. One that hangs throws after about a minute of
    // game time, so the test fails instead of looping forever.
    template <class T>
    T Finish(const Task<T>& task) {
        for (int frame = 0; !task.IsDone(); ++frame) {
            if (frame > 60 * Clock::FRAMES_PER_SECOND) throw std::runtime_error("a task never ended");
            engine->Step();
        }
        return task.TakeResult();
    }

    // Needs Start to have run. A failed save marks the test as failed but still returns the child.
    Kuvo::Profile::ProfilePtr NewChild(std::string name = "Mia") {
        const auto child = std::make_shared<Kuvo::Profile::PlayerProfile>();
        child->playerName = std::move(name);
        EXPECT_TRUE(Finish(profiles->SaveProfile(child)));
        return child;
    }

    // One value from the stand-in's database.
    std::string Stored(const char* sql) const {
        // A query without a value reads as "", the same as a stored empty string.
        return StandIn::Database(data.path / LocalCloud::DATABASE_FILE).Value(sql).value_or("");
    }

    LogRecorder log;
    TemporaryFolder data;
    TemporaryFolder outside;
    std::string config;
    bool hasAccounts = false;
    AppLocaleSettings settings{.profileLocaleSettings = {.hasDataCollectionEnabled = true}};
    Wire wire;
    // Build leaves this alone, so it goes on counting across restarts.
    int signIns = 0;
    // Declared before `engine`, so that destruction takes the engine first, in the same order as
    // Stop.
    std::optional<Platform> platform;
    std::optional<Engine> engine;
    Ref<Kuvo::AWS::AWSAuthenticator> auth;
    Ref<Kuvo::AWS::UserProfileApiGateway> profiles;
    Ref<Kuvo::AWS::UserDataApiGateway> sessions;
    Ref<PlayerProfileDataManager> ppdm;

private:
    void Build(Object& root) {
        auth = root.Add<Kuvo::AWS::AWSAuthenticator>();
        root.Add<Kuvo::AWS::ProcessDeepLinkManager>();
        profiles = root.Add<Kuvo::AWS::UserProfileApiGateway>(*auth, "");
        sessions = root.Add<Kuvo::AWS::UserDataApiGateway>(*auth, "");
        ppdm = root.Add<PlayerProfileDataManager>(settings);
        ppdm->Init();
        auth->loginSuccessEvent.Add([this] { ++signIns; });
    }
};
