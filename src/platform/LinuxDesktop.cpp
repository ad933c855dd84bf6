/*
 * Connects the app to a Linux desktop: links, settings programs, clipboard, notifications and
 * device facts. A second process passes a link on through a named pipe in the data folder, which
 * HasLink and TakeLink read in the first. Work that starts programs or talks to the notification
 * service is posted to `errands`, so those calls return before it is done and failures are at most
 * logged. Notifications have the app's own ids, and serviceIds maps them to the service's once it
 * has replied.
 */
#include "platform/LinuxDesktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* LINK_PIPE = "links.pipe";
constexpr const char* LAUNCHER = "kuvo-links.desktop";
// Bounds how long a service that does not answer can hold up an errand.
constexpr int SERVICE_TIMEOUT_MILLISECONDS = 1000;

using Command = std::vector<std::string>;

// Starts a program, without a shell, and does not wait for it.
bool Launch(Command command) {
    // The pointers lead into `command`, which lives until the call returns, and the list must end
    // with null. True means that the program was started, not that it did its work.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    return g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                         nullptr);
}

// The reply, which the caller frees, or null.
GVariant* CallNotificationService(const char* method, GVariant* floatingArguments) {
    constexpr const char* SERVICE = "org.freedesktop.Notifications";
    // Takes ownership of the floating arguments, so they are freed on every path, also when there
    // is no session bus.
    g_autoptr(GVariant) arguments = g_variant_ref_sink(floatingArguments);
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return nullptr;
    return g_dbus_connection_call_sync(bus, SERVICE, "/org/freedesktop/Notifications", SERVICE, method,
                                       arguments, nullptr, G_DBUS_CALL_FLAGS_NONE,
                                       SERVICE_TIMEOUT_MILLISECONDS, nullptr, nullptr);
}

// One argument of a launcher's Exec line. The file format and the line each take a level of escapes.
std::string QuoteForLauncher(const std::string& argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        // The file format halves the backslashes first and the Exec line reads the rest: $ is
        // written as \\$, and one backslash as four. A percent sign is doubled, or it would start
        // a field code such as %u.
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
        if (c == '\\' || c == '%') quoted += c;
        quoted += c == '\n' ? "\\n" : std::string(1, c);
    }
    return quoted + '"';
}

void InstallLauncher(const Command& arguments, const std::string& scheme) {
    // The link is the path of the running program, so the launcher starts the same executable.
    std::string command = QuoteForLauncher(fs::read_symlink("/proc/self/exe"));
    for (const std::string& argument : arguments) command += ' ' + QuoteForLauncher(argument);
    const std::string type = "x-scheme-handler/" + scheme;
    const fs::path folder = fs::path(g_get_user_data_dir()) / "applications";
    // WriteAtomically creates no folder, and the launcher must be in place before xdg-mime is told
    // to use it.
    fs::create_directories(folder);
    Files::WriteAtomically(folder / LAUNCHER, fmt::format("[Desktop Entry]\nType=Application\nName=Kuvo\n"
                                                          "NoDisplay=true\nExec={} --link %u\nMimeType={};\n",
                                                          command, type));
    if (!Launch({"xdg-mime", "default", LAUNCHER, type})) throw std::runtime_error("xdg-mime is missing");
}

int OpenLinkPipe(const fs::path& path) {
    // The result is ignored, because the pipe may be there from an earlier start. If it could not
    // be made, open fails.
    mkfifo(path.c_str(), 0600);
    // Without O_NONBLOCK, opening would wait until somebody writes to the pipe.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

LinuxDesktop::LinuxDesktop(fs::path dataFolder, Command relaunchArguments)
    : relaunchArguments(std::move(relaunchArguments)), linkPipe(OpenLinkPipe(dataFolder / LINK_PIPE)) {}

fs::path LinuxDesktop::DefaultDataFolder() {
    return fs::path(g_get_user_data_dir()) / "kuvo";
}

bool LinuxDesktop::ForwardLink(const fs::path& dataFolder, const std::string& url) {
    // Opening fails unless somebody reads the pipe, and a write of this size is never split.
    const FileDescriptor pipe(open((dataFolder / LINK_PIPE).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    // The newline separates links for TakeLink. It counts towards the limit, so with a PIPE_BUF of
    // 4096 a link may have 4095 bytes.
    const std::string line = url + '\n';
    return pipe.IsOpen() && line.size() <= PIPE_BUF && write(pipe.number, line.data(), line.size()) > 0;
}

bool LinuxDesktop::HasLink() {
    pollfd waiting{.fd = linkPipe.number, .events = POLLIN};
    return (linkPipe.IsOpen() && poll(&waiting, 1, 0) > 0) || Desktop::HasLink();
}

std::optional<std::string> LinuxDesktop::TakeLink() {
    char block[PIPE_BUF];
    // With nothing waiting, read returns 0 or -1 and only the base class is asked.
    if (const ssize_t count = read(linkPipe.number, block, sizeof block); count > 0) {
        std::istringstream lines(std::string(block, static_cast<size_t>(count)));
        for (std::string line; std::getline(lines, line);) ReceiveLink(line);
    }
    return Desktop::TakeLink();
}

void LinuxDesktop::RegisterLinkScheme(const std::string& scheme) {
    errands.Post([this, scheme] {
        // Exceptions end inside the errand, as the caller has long gone on and cannot catch them.
        try {
            InstallLauncher(relaunchArguments, scheme);
        } catch (const std::exception& error) {
            Log::Error("Desktop: Failed to register {} links. {}", scheme, error.what());
        }
    });
}

void LinuxDesktop::OpenLink(const std::string& url) {
    errands.Post([url] {
        // xdg-open would take a text with a leading dash for an option. The log leaves out the
        // link itself.
        if (url.starts_with('-') || !Launch({"xdg-open", url})) Log::Error("Desktop: Failed to open a link.");
    });
}

void LinuxDesktop::OpenSystemSettings(SystemSettings page) {
    const std::vector<Command> candidates =
        page == SystemSettings::Network
            ? std::vector<Command>{{"gnome-control-center", "wifi"},
                                   {"systemsettings", "kcm_networkmanagement"},
                                   {"nm-connection-editor"}}
            : std::vector<Command>{{"gnome-control-center", "privacy"}, {"systemsettings"}, {"pavucontrol"}};
    errands.Post([candidates] {
        // Tries the programs in order and stops at the first that starts: without
        // gnome-control-center, systemsettings is next.
        if (std::ranges::none_of(candidates, Launch)) Log::Warning("Desktop: No settings program was found.");
    });
}

void LinuxDesktop::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Desktop: Failed to copy. {}", SDL_GetError());
}

void LinuxDesktop::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool LinuxDesktop::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the answer is yes, so that the app still tries to
    // connect.
    if (getifaddrs(&interfaces) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An entry may come without an address; it then matches neither family.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Running must be set and loopback clear. The loopback interface has both bits and so does
        // not count. A match shows a usable interface, not that the internet answers.
        const bool isRunning = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        reachable |= isRunning && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

DeviceInfo LinuxDesktop::Device() const {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    // The file may be absent or empty, as on some virtual machines.
    return {.model = model.empty() ? "PC" : model};
}

int LinuxDesktop::ShowNotification(const std::string& title, const std::string& text) {
    // The id is returned at once, while the service's own id arrives later in the errand. Errands
    // must run in the order posted, so that a removal finds the id stored here.
    errands.Post([this, id = ++lastNotificationId, title, text] {
        // The null pointers stand for an empty list of actions and of hints; 0 replaces no earlier
        // notification, and -1 leaves the display time to the service.
        g_autoptr(GVariant) reply =
            CallNotificationService("Notify", g_variant_new("(susssasa{sv}i)", "Kuvo", 0u, "", title.c_str(),
                                                            text.c_str(), nullptr, nullptr, -1));
        // Without a reply no entry is made, and Close then has nothing to do.
        if (reply) g_variant_get(reply, "(u)", &serviceIds[id]);
    });
    return lastNotificationId;
}

void LinuxDesktop::RemoveNotification(int id) {
    // Ids that were never handed out are ignored.
    if (id > 0 && id <= lastNotificationId) errands.Post([this, id] { Close(id); });
}

void LinuxDesktop::RemoveAllNotifications() {
    // Goes through every id handed out so far; for those already closed, Close returns without
    // calling the service.
    for (int id = 1; id <= lastNotificationId; ++id) RemoveNotification(id);
}

void LinuxDesktop::Close(int id) {
    // Taking the entry out makes a second removal of the same id harmless.
    const auto shown = serviceIds.extract(id);
    if (!shown) return;
    if (GVariant* reply =
            CallNotificationService("CloseNotification", g_variant_new("(u)", shown.mapped()))) {
        g_variant_unref(reply);
    }
}

fs::path LinuxDesktop::PicturesFolder() const {
    // GLib owns this text, so it is not freed. It is null when the user has no such folder
    // configured.
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return folder ? fs::path(folder) : fs::path(g_get_home_dir()) / "Pictures";
}
