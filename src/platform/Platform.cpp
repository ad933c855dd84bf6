/*
 * Builds the services of one run and makes them reachable through Current(). The options decide
 * between the scripted and the Linux desktop, and the data folder is prepared first because the
 * preferences, the key store and the desktop are built on it.
 */
#include "platform/Platform.h"

#include "platform/LinuxDesktop.h"
#include "platform/ScriptedDesktop.h"

namespace fs = std::filesystem;

namespace {

Platform* current = nullptr;

std::unique_ptr<Desktop> MakeDesktop(const PlatformOptions& options, const fs::path& dataFolder) {
    if (options.isDesktopScripted) return std::make_unique<ScriptedDesktop>(dataFolder / "Pictures");
    return std::make_unique<LinuxDesktop>(dataFolder, options.relaunchArguments);
}

}  // namespace

fs::path Platform::PrepareDataFolder(const fs::path& chosen) {
    const fs::path folder = fs::absolute(chosen.empty() ? LinuxDesktop::DefaultDataFolder() : chosen);
    std::error_code error;
    // Only a folder made here is narrowed to its owner; one that already existed keeps its
    // permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (!fs::is_directory(folder, error))
        throw std::runtime_error("Cannot make the data folder " + folder.string());
    return folder;
}

// Members are made in the order the header declares them, not the order written here, so
// dataFolder and config must stay declared above the members built from them.
Platform::Platform(const PlatformOptions& options)
    : dataFolder(PrepareDataFolder(options.dataFolder)),
      config(options.configFile.empty() ? Config() : Config::Load(options.configFile)),
      cloud(config),
      preferences(dataFolder / "preferences.json"),
      keyStore(dataFolder, !options.isDesktopScripted),
      desktop(MakeDesktop(options, dataFolder)) {
    // A constructor that throws runs no destructor, so `current` goes on naming the first
    // Platform.
    if (current) throw std::logic_error("a Platform already exists");
    current = this;
}

// This runs before the members are destroyed, so their destructors cannot use Current() or
// Prefs(): both would throw.
Platform::~Platform() {
    current = nullptr;
}

Platform& Platform::Current() {
    if (!current) throw std::logic_error("no Platform exists");
    return *current;
}

bool Platform::CanReach(std::string_view url) const {
    return CloudSettings::IsStandIn(url) || Url::Parse(url).value_or(Url{}).IsLoopback() ||
           desktop->IsNetworkReachable();
}

ScriptedDesktop& Platform::Scripted() {
    return dynamic_cast<ScriptedDesktop&>(*desktop);
}
