#pragma once

#include <map>

#include "engine/core/Task.h"
#include "localization/packs/PackCache.h"
#include "platform/HttpMessage.h"

namespace Kuvo::Localization::AWS {

// One pack on its way from the cache or the store.
struct PackLoad {
    PackLocation pack;
    std::shared_ptr<std::atomic<std::int64_t>> bytesReceived = std::make_shared<std::atomic<std::int64_t>>();
    bool isDone = false;
    std::optional<ContentAssets> assets = {};  // Nothing after a failure.

    float PercentComplete() const;  // From 0 to 1.
};

// The run's way to the content store and to what has been downloaded from it.
class ContentPacks : public Tracked {
public:
    ContentPacks();
    static ContentPacks& Instance();

    // May edit every request before it goes out.
    std::function<void(HttpRequest&)> requestHook;

    // Nothing when there is no catalogue to ask. What is already on the device is answered without
    // waiting for the store.
    Task<std::optional<std::vector<PackLocation>>> Locate(Labels labels);
    std::int64_t BytesToFetch(const std::vector<PackLocation>& packs) const;

    // Two loads of one pack share a download.
    std::shared_ptr<const PackLoad> Load(const PackLocation& pack);

private:
    Task<HttpResponse> Fetch(const std::string& file,
                             std::shared_ptr<std::atomic<std::int64_t>> progress = {});
    Task<> RefreshCatalogue();
    Task<> Run(std::shared_ptr<PackLoad> load);

    PackCache cache;
    std::optional<PackCatalogue> catalogue;
    bool isCatalogueFresh = false;
    bool isRefreshing = false;
    std::map<std::string, std::shared_ptr<PackLoad>> underWay;
};

}  // namespace Kuvo::Localization::AWS
