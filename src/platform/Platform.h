#pragma once

#include <filesystem>
#include <memory>

#include "platform/CloudSettings.h"
#include "platform/Config.h"
#include "platform/Desktop.h"
#include "platform/Http.h"
#include "platform/KeyStore.h"
#include "platform/Preferences.h"

class LoginPageServer;
class ScriptedDesktop;

struct PlatformOptions {
    std::filesystem::path dataFolder;  // Empty for the user's own.
    std::filesystem::path configFile;  // Empty for no settings.
    bool isDesktopScripted = false;
    // The command line that starts this same app again, for a link that arrives while it is closed.
    std::vector<std::string> relaunchArguments;
};

// Everything outside the process, for one run of the app; one exists at a time. It must outlive the
// scenes. Making it costs next to nothing: libraries, threads and the keyring start at first use.
class Platform {
public:
    // Throws std::runtime_error, with a line fit to show, for a bad settings file or data folder.
    explicit Platform(const PlatformOptions& options);
    ~Platform();

    static Platform& Current();
    // The data folder, made if missing, for the folder given on the command line (empty for the user's own).
    static std::filesystem::path PrepareDataFolder(const std::filesystem::path& chosen);

    // Whether there is a way to the address. A service on this device needs no network.
    bool CanReach(std::string_view url) const;

    // Throws unless the options asked for a scripted desktop.
    ScriptedDesktop& Scripted();

    const std::filesystem::path dataFolder;
    const Config config;
    const CloudSettings cloud;
    Preferences preferences;
    Http http;
    KeyStore keyStore;
    const std::unique_ptr<Desktop> desktop;
    // Set, like http.standIn, by whoever plugs the stand-in in.
    std::function<std::shared_ptr<LoginPageServer>()> serveLoginPage;
};

// The run's stored preferences.
inline Preferences& Prefs() {
    return Platform::Current().preferences;
}
