#pragma once

#include "cloud/analytics/FirebaseInitializer.h"
#include "cloud/remoteconfig/FirebaseRemoteConfigKeys.h"
#include "platform/RemoteConfigClient.h"

// Installs the remote flags' defaults, fetches the flags, and tells their readers.
class FirebaseRemoteConfigManager final : public Component {
public:
    Event<> onConfigInitialized;  // Once, when the defaults are in place.
    Event<> onConfigLoaded;       // After every fetch, whatever its outcome.

    FirebaseRemoteConfigManager(FirebaseInitializer& initializer, std::string appVersion);

    // The run's manager; it must exist.
    static FirebaseRemoteConfigManager& Instance();
    static ConfigValue GetValue(FirebaseRemoteConfigKeys key);

    bool AreValuesLoaded() const { return areValuesLoaded; }
    Task<> FetchRemoteConfigAsync();

    // Calls a reader after every fetch, and at once when one has already ended.
    template <class Reader>
    void Subscribe(Reader* reader, void (Reader::*onLoaded)()) {
        onConfigLoaded.AddOnce(reader, onLoaded);
        if (areValuesLoaded) (reader->*onLoaded)();
    }

private:
    void OnFirstFrame() override;
    void InitializeRemoteConfig();
    void OnFetchComplete();

    Ref<FirebaseInitializer> firebaseInitializer;
    std::string appVersion;
    bool areValuesLoaded = false;
};
