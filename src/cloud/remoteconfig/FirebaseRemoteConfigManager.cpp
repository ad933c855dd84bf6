/*
 * Runs the remote flags from defaults to fetched values. Once Firebase is ready the defaults are
 * installed, onConfigInitialized is raised and a fetch starts; its end, good or bad, raises
 * onConfigLoaded. Two of the flags are then kept in the preferences, where the next run takes its
 * defaults from.
 */
#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"

#include "engine/core/Runtime.h"
#include "framework/RemoteFlags.h"
#include "framework/utils/EnumNames.h"
#include "platform/Encoding.h"
#include "platform/Platform.h"

using Kuvo::Utils::NameOf;
using enum FirebaseRemoteConfigKeys;

namespace {

constexpr std::string_view LOGGER_PREFIX = "REMOTECONFIG ";
constexpr double CACHE_SECONDS = 12 * 3600;

RemoteConfigClient::Values Defaults(const std::string& appVersion) {
    RemoteConfigClient::Values defaults;
    // The version flags start as the running version, so that before a fetch they name no other
    // one.
    for (const auto key : {update_button_version_android, update_message_version_android,
                           update_button_version_ios, update_message_version_ios}) {
        defaults[NameOf(key)] = appVersion;
    }
    for (const auto key : {show_christmas_stuff, is_sock_matching_christmas}) defaults[NameOf(key)] = "false";
    for (const auto key : {show_kuvo_christmas_hat, show_winter_bg_2022, use_winter_soundtrack_2022}) {
        // Starts from the stored text, in whatever case it was written. A missing entry, like any
        // text but "true", gives "false".
        const bool wasOn = Encoding::AsciiLower(Prefs().GetString(NameOf(key))) == "true";
        defaults[NameOf(key)] = wasOn ? "true" : "false";
    }
    return defaults;
}

}  // namespace

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(FirebaseInitializer& initializer,
                                                         std::string appVersion)
    : firebaseInitializer(initializer), appVersion(std::move(appVersion)) {
    // Instance() dereferences this, so the manager has to be built before any reader asks for it.
    PerRun<Ref<FirebaseRemoteConfigManager>>() = this;
    // Lets code that knows only RemoteFlags read the same client by a flag's name.
    RemoteFlags::SetSource([](std::string_view name) { return PerRun<RemoteConfigClient>().GetValue(name); });
}

FirebaseRemoteConfigManager& FirebaseRemoteConfigManager::Instance() {
    return *PerRun<Ref<FirebaseRemoteConfigManager>>();
}

ConfigValue FirebaseRemoteConfigManager::GetValue(FirebaseRemoteConfigKeys key) {
    return PerRun<RemoteConfigClient>().GetValue(NameOf(key));
}

void FirebaseRemoteConfigManager::OnFirstFrame() {
    firebaseInitializer->onInitialized.AddOnce(this, &FirebaseRemoteConfigManager::InitializeRemoteConfig);
    Log::Info("{}Waiting for firebase initialization...", LOGGER_PREFIX);
}

void FirebaseRemoteConfigManager::InitializeRemoteConfig() {
    Log::Info("{}Initializing firebase remote config...", LOGGER_PREFIX);
    PerRun<RemoteConfigClient>().SetDefaults(Defaults(appVersion));
    Log::Info("{}Fetching firebase remote config data...", LOGGER_PREFIX);
    // Raised after the defaults are set and before the fetch begins, so its listeners can already
    // read values.
    onConfigInitialized.Raise();
    FetchRemoteConfigAsync();
}

Task<> FirebaseRemoteConfigManager::FetchRemoteConfigAsync() {
    try {
        co_await PerRun<RemoteConfigClient>().FetchAndActivate(CACHE_SECONDS);
        Log::Info("{}Fetching firebase remote config data successful. Activated RanToCompletion",
                  LOGGER_PREFIX);
    } catch (const std::exception& error) {
        Log::Error("{}Fetching firebase remote config data failed. {}", LOGGER_PREFIX, error.what());
    }
    // It stands after the try block because both outcomes need it, and C++ allows no co_await
    // inside a handler.
    co_await NextFrame{};  // Even an answer from the cache comes after the caller has returned.
    OnFetchComplete();
}

void FirebaseRemoteConfigManager::OnFetchComplete() {
    // During the first fetch's event AreValuesLoaded still answers false; later subscribers are
    // called at once.
    onConfigLoaded.Raise();
    areValuesLoaded = true;
    for (const auto key : {show_kuvo_christmas_hat, show_winter_bg_2022}) {
        Prefs().SetString(NameOf(key), GetValue(key).BooleanValue() ? "true" : "false");
    }
}
