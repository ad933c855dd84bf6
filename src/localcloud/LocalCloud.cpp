/*
 * Answers requests for the cloud services on the device itself. Handle turns what Route throws
 * into an error reply. Route cuts the service's name off the path, checks the body's size, answers
 * from plain files where it can, and passes the rest to Services, which holds the database and the
 * objects built on it. The mutex guards Services and the push messages; ping, packs and remote
 * flags do without it.
 */
#include "localcloud/LocalCloud.h"

#include "engine/core/Log.h"
#include "localcloud/BackendService.h"
#include "localcloud/HostedLoginService.h"
#include "localcloud/IdentityPoolService.h"
#include "localcloud/LoopbackServer.h"
#include "localcloud/ObjectStoreService.h"
#include "localcloud/Signature.h"
#include "localcloud/UserPoolService.h"
#include "platform/Files.h"
#include "platform/LoginPageServer.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;
using namespace StandIn;

namespace {

constexpr int64_t KEPT_EVENTS = 1000;
constexpr size_t KIB = 1024;
constexpr size_t LONGEST_EVENT = 4 * KIB;
// The remote flags are a few switches; a file far larger is no list of them.
constexpr size_t LARGEST_REMOTE_FLAGS = 256 * KIB;

// The largest body that each service takes. A recording of five minutes is under 10 MB.
size_t LargestBody(std::string_view service, std::string_view path) {
    if (service == "store") return LoopbackServer::MAX_REQUEST_BYTES;
    if (service == "analytics") return 256 * KIB;
    if (service == "api" && path.starts_with("usersessions/")) return 1024 * KIB;
    return 16 * KIB;
}

fs::path InPrivateFolder(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // Set each time, so that a folder that already existed with wider rights is narrowed before
    // the database file is made in it.
    fs::permissions(file.parent_path(), fs::perms::owner_all);
    return file;
}

HttpResponse ServeFile(const fs::path& folder, const fs::path& name) {
    // Each part is checked by itself, because `folder / name` would drop the folder for an
    // absolute name and follow a "..". An empty name passes this check but names the folder, which
    // is no regular file.
    const bool staysInside =
        std::ranges::all_of(name, [](const fs::path& part) { return Files::IsPlainName(part.native()); });
    if (!staysInside || folder.empty() || !fs::is_regular_file(folder / name)) throw Refusal{404, "NotFound"};
    return Reply(200, "application/octet-stream", Files::Read(folder / name).value());
}

// A message is delivered once.
HttpResponse TakePushMessages(const fs::path& file) {
    // Route holds the mutex from the read to the removal, so two requests cannot take the same
    // messages.
    std::string messages = Files::Read(file).value_or("{}");
    fs::remove(file);
    return Reply(200, "application/json", std::move(messages));
}

// Only from a holder of the identity pool's keys; the events keep nothing of who sent them.
HttpResponse LogEvents(const Call& call, Database& database, Tokens& tokens) {
    SignedBy(call, tokens, "analytics");
    // A missing "events" throws a Json exception, which Handle answers with 400.
    const Json events = call.Body().at("events");
    if (!events.is_array()) throw Refusal{400, "SerializationException"};
    // All are checked before the first write, so a batch is stored whole or not at all.
    for (const Json& event : events) {
        if (!event.is_object() || JsonText(event).size() > LONGEST_EVENT) throw Refusal{413, "EventTooLarge"};
    }
    database.Run("PRAGMA synchronous = NORMAL");  // No event is worth a wait for the disc.
    // json_each makes one row of each event, so a batch takes a single INSERT however long it is.
    database.Run("INSERT INTO events (body) SELECT value FROM json_each(?)", {JsonText(events)});
    // If the highest number is 1500, the rows up to 500 go and 1000 stay.
    database.Run("DELETE FROM events WHERE number <= (SELECT max(number) FROM events) - ?", {KEPT_EVENTS});
    return {.status = 204};
}

// Serves the login page and nothing else. The app is right here, so it gets the link without the browser.
class LoginWindow final : public LoginPageServer {
public:
    // The handler shares ownership of the cloud but only refers to the desktop, which must outlive
    // this window. Port 0 takes any free port.
    LoginWindow(std::shared_ptr<LocalCloud> cloud, Desktop& desktop)
        : server(0, [cloud, &desktop](const HttpRequest& request) -> HttpResponse {
              if (Url::Parse(request.url).value_or(Url{}).path != "/auth/login") return {.status = 404};
              HttpResponse response = cloud->Handle(request);
              // The login answers with a Location only when it has granted a code; its other pages
              // go to the browser as they are.
              const std::string link = HeaderValue(response.headers, "Location");
              if (link.empty()) return response;
              desktop.ReceiveLink(link);
              return HostedLoginService::SignedInPage();
          }) {}

    std::string BaseUrl() const override { return server.BaseUrl() + "/auth"; }

private:
    LoopbackServer server;
};

// The flags as they are stored, or none when there are none or the file is too large to be flags.
HttpResponse ServeRemoteFlags(const std::filesystem::path& file) {
    try {
        return Reply(200, "application/json", Files::Read(file, LARGEST_REMOTE_FLAGS).value_or("{}"));
    } catch (const Files::TooLarge& error) {
        // Moved away so that the next request finds no file, and the error is not logged each
        // time.
        Files::SetAside(file);
        Log::Error("LocalCloud: {}; it was set aside and no flags are served", error.what());
        return Reply(200, "application/json", "{}");
    }
}

}  // namespace

// What lives as long as one open database. Resetting it closes the connection and also starts the
// counts of failed guesses and new guests afresh.
struct LocalCloud::Services {
    explicit Services(const LocalCloud& cloud)
        : database(InPrivateFolder(cloud.dataFolder / DATABASE_FILE)),
          tokens(database, cloud.clock),
          guessing(cloud.clock),
          guests(Guessing::CLIENT, cloud.clock),
          userPool(accounts, tokens, guessing, cloud.dataFolder / OUTBOX_FILE),
          hostedLogin(accounts, tokens, guessing, cloud.redirectUrl) {}

    HttpResponse Handle(std::string_view service, const Call& call) {
        if (service == "analytics") return LogEvents(call, database, tokens);
        // The synchronous setting lasts as long as the connection, and LogEvents leaves it at
        // NORMAL, so it is raised again before another service writes.
        database.Run("PRAGMA synchronous = FULL");
        // BackendService holds nothing but references, so one is made for each call.
        if (service == "api") return BackendService(database, tokens).Handle(call);
        if (service == "store") return ObjectStoreService(database, tokens).Handle(call);
        if (service == "user-pool") return userPool.Handle(call);
        if (service == "identity-pool") return HandleIdentityPool(call, tokens, guests);
        if (service == "auth") return hostedLogin.Handle(call);
        throw Refusal{404, "NotFound"};
    }

    // Members are built in the order declared here, whatever the constructor's list says. Each
    // takes references to those above it, so the order must stay.
    Database database;
    Tokens tokens;
    Accounts accounts{database, tokens};
    Guessing guessing;
    Throttle guests;
    UserPoolService userPool;
    HostedLoginService hostedLogin;
};

// An empty clock stands for the system's time.
LocalCloud::LocalCloud(fs::path dataFolder, fs::path packsFolder, std::string redirectUrl, Clock clock)
    : dataFolder(std::move(dataFolder)),
      packsFolder(std::move(packsFolder)),
      redirectUrl(std::move(redirectUrl)),
      clock(clock ? std::move(clock) : SystemTime) {}

// Defined here because the unique_ptr needs the complete Services to delete it.
LocalCloud::~LocalCloud() = default;

void LocalCloud::Attach(Platform& platform, const fs::path& packsFolder) {
    // Both handlers below share this one cloud, so a code granted in the login window is known
    // when the app trades it in.
    const auto cloud =
        std::make_shared<LocalCloud>(platform.dataFolder, packsFolder, platform.cloud.redirectUrl);
    platform.http.standIn = [cloud](const HttpRequest& request) { return cloud->Handle(request); };
    platform.serveLoginPage = [cloud, &platform] {
        return std::make_shared<LoginWindow>(cloud, *platform.desktop);
    };
}

HttpResponse LocalCloud::Handle(const HttpRequest& request) {
    // Refusal is no std::exception and needs its own catch. The general one must stay last, or it
    // would turn malformed input into a 500.
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        return JsonReply({{"__type", refusal.kind}}, refusal.status);
    } catch (const Json::exception&) {
        return JsonReply({{"__type", "SerializationException"}}, 400);
    } catch (const std::invalid_argument&) {
        return JsonReply({{"__type", "InvalidParameterException"}}, 400);
    } catch (const std::exception& error) {
        Log::Error("LocalCloud: {}", error.what());
        return JsonReply({{"__type", "InternalErrorException"}}, 500);
    }
}

HttpResponse LocalCloud::Route(const HttpRequest& request) {
    const auto url = Url::Parse(request.url);
    if (!url || url->path.empty()) throw Refusal{404, "NotFound"};
    // "/api/userprofiles/p1" gives "api", and the rest starts at 3 + 2 = 5 with "userprofiles/p1".
    // "/ping" has no second slash, so the service takes all of it, and min keeps the start of the
    // rest within the path.
    const std::string service = url->path.substr(1, url->path.find('/', 1) - 1);
    const std::string rest = url->path.substr(std::min(url->path.size(), service.size() + 2));
    const Call call{request, Url::Decode(rest), Url::DecodeForm(url->query)};
    if (request.body.size() > LargestBody(service, call.path)) throw Refusal{413, "RequestEntityTooLarge"};

    if (service == "ping") return {.status = 204};
    if (service == "packs") return ServeFile(packsFolder, call.path);
    if (service == "remote-config") return ServeRemoteFlags(dataFolder / REMOTE_FLAGS_FILE);
    // From here on one request runs at a time, as they share one connection. The file services
    // above stay outside, so reading a large pack holds up nobody.
    const std::scoped_lock lock(mutex);
    if (service == "push") return TakePushMessages(dataFolder / PUSH_MESSAGES_FILE);
    try {
        return OpenServices().Handle(service, call);
    } catch (const Database::Damaged& error) {
        Log::Error("LocalCloud: The database is damaged and was set aside. {}", error.what());
        // Closes the connection before its files are moved. If opening was what failed, there is
        // nothing to close.
        services.reset();
        // The -wal and -shm files belong to the damaged database and must not be left beside the
        // new one.
        for (const char* part : {"", "-wal", "-shm"}) Files::SetAside((dataFolder / DATABASE_FILE) += part);
        // Tried once more, on an empty database. A second failure leaves this function and becomes
        // a 500.
        return OpenServices().Handle(service, call);
    }
}

LocalCloud::Services& LocalCloud::OpenServices() {
    // If the constructor throws, the pointer stays empty and the next request tries again.
    if (!services) services = std::make_unique<Services>(*this);
    return *services;
}
