#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/HttpMessage.h"

class Platform;

// The on-device stand-in for every cloud service, as one request handler. It keeps its files in
// <data>/cloud, and opens its database at the first request that needs it. Any thread may call it.
class LocalCloud {
public:
    // Relative to the data folder.
    static constexpr const char* DATABASE_FILE = "cloud/cloud.sqlite";
    static constexpr const char* OUTBOX_FILE = "cloud/outbox.txt";
    static constexpr const char* REMOTE_FLAGS_FILE = "cloud/remote-flags.json";
    static constexpr const char* PUSH_MESSAGES_FILE = "cloud/push-messages.json";

    // Seconds since 1970, UTC; tests may wind it.
    using Clock = std::function<int64_t()>;

    LocalCloud(std::filesystem::path dataFolder, std::filesystem::path packsFolder, std::string redirectUrl,
               Clock clock = {});
    ~LocalCloud();

    // Makes a stand-in answer for every service to which the platform's settings give no address.
    static void Attach(Platform& platform, const std::filesystem::path& packsFolder);

    // Never throws: a failure of its own is a status of 500.
    HttpResponse Handle(const HttpRequest& request);

private:
    struct Services;

    HttpResponse Route(const HttpRequest& request);
    Services& OpenServices();

    std::filesystem::path dataFolder;
    std::filesystem::path packsFolder;
    std::string redirectUrl;
    Clock clock;
    std::mutex mutex;
    std::unique_ptr<Services> services;
};
